// The Echoes parameter kinds: how each kind of value is shown, typed and
// stepped. The table of the 17 parameters (kBindings, declared with the
// records) is built from them; the unit mappings come from
// EchoParameterMappings.h, shared with the engine's writes.
#pragma once

#include "core/ParameterKind.h"
#include "core/SharedParameters.h"
#include "plugins/echoes/EchoRecords.h"

namespace ort::echoes {

// Kinds the effect reaches directly.
extern const ParameterKind kMillisecondsKind;  // "first", "last": times in the echo memory
extern const ParameterKind kCountKind;
extern const ParameterKind kRatioKind;
extern const ParameterKind kRandomDeviationKind;
extern const ParameterKind kPeriodKind;
extern const ParameterKind kDecibelKind;

// The whole echo memory in milliseconds, counted at 44100 Hz whatever the
// host's rate.
constexpr float kMemoryMilliseconds = 5944.3f;

// The normalised time a millisecond text stands for, as typed or stored:
// the text through the millisecond kind.
float millisecondsText(float ms);

// The inverse of distributionRatio: the value whose ratio is `ratio`.
float distributionValue(float ratio);

}  // namespace ort::echoes
