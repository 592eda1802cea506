// The three tables a parameter change rebuilds: how loud each tap is, where
// it sits between the first and the last time, and its time in samples.
// Pure functions over fixed-size tables, so a rebuild never allocates.
// Callers pass 2..kMaxTaps taps and a positive ratio (the engine limits both).
#pragma once

#include "plugins/echoes/EchoSizes.h"

#include <array>

namespace ort::echoes {

using TapFloats = std::array<float, kMaxTaps>;
using TapTimes = std::array<int, kMaxTaps>;

// Each tap is `ratio` times as loud as the one before; the loudest ends at
// exactly 1, so the ratio reshapes the taps without changing the peak level.
void buildAmplitudes(float ratio, int count, TapFloats& amplitudes);

// Each gap between neighbouring taps is `ratio` times the one before; the
// positions run from exactly 0 to exactly 1.
void buildPositions(float ratio, int count, TapFloats& positions);

// first and last are fractions of the memory (0..1). A tap at 1 gets the
// whole memory length, which the read wraps onto the sample just written.
void computeTargetTimes(float first, float last, const TapFloats& positions, int count, TapTimes& times);

}  // namespace ort::echoes
