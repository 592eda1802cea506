// The Stasis parameters as data: each one's name, kind (mapping, display,
// text conversion, steps) and reset default.
#pragma once

#include "core/ParameterKind.h"
#include "core/SharedParameters.h"
#include "plugins/stasis/StasisRecords.h"

namespace ort::stasis {

// Kinds the effect reaches directly.
extern const ParameterKind kMillisecondsKind;  // "left", "right": positions in the buffer
extern const ParameterKind kSlideKind;         // "speedint": 30 s at 1.0, no value box
extern const ParameterKind kRandurKind;
extern const ParameterKind kLoopKind;
extern const ParameterKind kGainKind;

// Unit mappings the effect and engine share.
float bufferMilliseconds(float v, const KindContext& context);
float bufferFraction(float ms, const KindContext& context);
float gainFactor(float v);           // 10^(-4.8 + 4.8 v)
int voiceCount(float v);             // 2 x trunc(trunc(2 + 30 v) / 2)
float randurMilliseconds(float v, const KindContext& context);

}  // namespace ort::stasis
