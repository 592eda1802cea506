// How a normalised host value (0..1) becomes the unit value the echo engine
// is given. The effect class and the editor use these same functions for
// their engine writes and their display texts, so the two never disagree.
// Every function first limits its input to 0..1 (NaN counts as 0), so a
// hostile host value cannot produce a value the engine was never meant to see.
#pragma once

#include "core/Normalised.h"
#include "plugins/echoes/EchoSizes.h"

#include <cmath>

namespace ort::echoes {

// The e^(kv) curve shared by the random deviation (k = 7) and the re-draw
// period (k = 4): 0 at v = 0 and exactly 1 at v = 1, steep near the top so
// the small settings get most of the travel.
inline double exponentialShare(float v, double steepness) {
    const double x = clampNormalised(v);
    return (std::exp(steepness * x) - 1.0) / (std::exp(steepness) - 1.0);
}

// Ratio between neighbouring taps' amplitudes ("amp dis") or between
// neighbouring gaps ("del dis"): 0.5 at v = 0, exactly 1 at v = 0.5, 2 at v = 1,
// with the lower half the mirror image (reciprocal) of the upper half.
inline float distributionRatio(float v) {
    const double x = clampNormalised(v);
    const double k = std::exp(5.0) - 1.0;
    if (x >= 0.5) return static_cast<float>(1.0 + (std::exp(5.0 * (2.0 * x - 1.0)) - 1.0) / k);
    return static_cast<float>(1.0 / (1.0 + (std::exp(5.0 * (1.0 - 2.0 * x)) - 1.0) / k));
}

// Taps always come in pairs (one left, one right in the mono build).
inline int tapPairsFor(float v) {
    const int steps = static_cast<int>(2.0f + 126.0f * clampNormalised(v));
    return steps / 2;
}
inline int tapCountFor(float v) { return 2 * tapPairsFor(v); }

// Settings this small would still cost a random draw per re-draw while being
// inaudible; they switch the deviation off instead.
constexpr float kRandomDeviationFloor = 0.001f;
inline float storedRandomDeviation(float v) {
    const float x = clampNormalised(v);
    return x < kRandomDeviationFloor ? 0.0f : x;
}
inline float randomDeviationMs(float v) { return static_cast<float>(1000.0 * exponentialShare(v, 7.0)); }

// Samples of tap-time deviation per unit of the random generator, so one draw
// (0..32767) lengthens a tap by 0 up to the displayed deviation. 0 switches
// the deviation off.
inline float randomScaleFor(float v) {
    if (storedRandomDeviation(v) == 0.0f) return 0.0f;
    return static_cast<float>(44100.0 / 32767.0 * exponentialShare(v, 7.0));
}
constexpr float kMaxRandomScale = static_cast<float>(44100.0 / 32767.0);

inline float redrawPeriodMs(float v) { return static_cast<float>(1000.0 * exponentialShare(v, 4.0)); }
inline int redrawPeriodSamples(float v) { return static_cast<int>(44100.0 * exponentialShare(v, 4.0)); }
constexpr int kMaxRedrawPeriod = 44100;

// Linear wet gain, -96 dB at v = 0 up to +24 dB at v = 1.
inline float gainTargetFor(float v) { return static_cast<float>(std::pow(10.0, -4.8 + 6.0 * clampNormalised(v))); }
// A little above the +24 dB the mapping reaches: the engine's ceiling for
// whatever gain it is handed.
constexpr float kGainTargetLimit = 16.0f;

// Share of each side's taps that crosses to the other: none at full stereo
// spread, half (both sides equal) at none.
inline float crossMixFor(float stereo) { return (1.0f - clampNormalised(stereo)) / 2.0f; }

}  // namespace ort::echoes
