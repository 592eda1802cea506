// The Prism parameters as data: each one's name, kind (mapping, display,
// text conversion, steps) and reset default.
#pragma once

#include "core/ParameterKind.h"
#include "core/SharedParameters.h"
#include "plugins/prism/PrismRecords.h"

namespace ort::prism {

// The table itself, kBindings, is declared with the records.

// Kinds the built-in rows are read through.
extern const ParameterKind kFrequencyKind;  // "left", "right"
extern const ParameterKind kGainKind;
extern const ParameterKind kLoopKind;
extern const ParameterKind kSpacingKind;    // "fr dis"
extern const ParameterKind kRandomKind;     // "ran fr", "ran amp"
extern const ParameterKind kResonanceKind;
extern const ParameterKind kModeKind;

}  // namespace ort::prism
