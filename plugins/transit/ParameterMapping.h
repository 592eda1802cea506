// From the host's normalised parameter values (0..1) to the values the
// motion engine runs on. The effect class calls these when a parameter is
// set, and its text conversions use the same functions, so the display and
// the sound cannot disagree. Every function limits a normalised argument to
// 0..1 first (NaN counts as 0) and is computed in double, rounded once.
#pragma once

#include "core/Normalised.h"

#include <cmath>

namespace ort::transit {

// What the shared layer assumes until a host sets a rate; also what a rate
// that is zero, negative or not a number is taken as, since every mapping
// below divides by it.
inline constexpr float kFallbackSampleRate = 44100.0f;

inline double usableSampleRate(float sampleRate) {
    return std::isfinite(sampleRate) && sampleRate > 0.0f ? sampleRate : kFallbackSampleRate;
}

// " Volume ": −96 dB at 0 up to +12 dB at 1.
inline float volumeDecibels(float v) { return -96.0f + 108.0f * clampNormalised(v); }

// Linear wet gain, 2·10^(dB/20): 0 dB is a factor of 2 because the two ears
// each take at most half of a source.
inline float volumeGain(float v) {
    return static_cast<float>(2.0 * std::pow(10.0, volumeDecibels(v) / 20.0));
}

// The centre glide runs on its own scale, 0.001..3 s, not the 0..10 s the
// "time" display shows.
inline double centreGlideSeconds(float v) { return 0.001 + 2.999 * clampNormalised(v); }

// Fraction of the remaining way a centre moves each sample, 1/(fs·t),
// at most 1 (a jump) at very low rates.
inline float centreGlideCoefficient(float v, float sampleRate) {
    const double k = 1.0 / (usableSampleRate(sampleRate) * centreGlideSeconds(v));
    return k < 1.0 ? static_cast<float>(k) : 1.0f;
}

// "circ fre": x = 8v − 4, f = sign(x)·100·(e^|x| − 1)/(e^4 − 1) Hz, so 0.5 is
// still, 0 is −100 Hz and 1 is +100 Hz; the sign is the direction of travel.
inline float orbitFrequency(float v) {
    const double x = 8.0 * clampNormalised(v) - 4.0;
    const double magnitude = 100.0 * (std::exp(std::fabs(x)) - 1.0) / (std::exp(4.0) - 1.0);
    return static_cast<float>(x < 0.0 ? -magnitude : magnitude);
}

// Inverse of orbitFrequency for text entry: x = sign(f)·ln((|f| + a)/a),
// a = 100/(e^4 − 1), v = (x + 4)/8. A tempo-synced orbit at a fast tempo can
// ask for more than 100 Hz, so the result is limited to 0..1.
inline float orbitFrequencyToNormalised(float hz) {
    const double a = 100.0 / (std::exp(4.0) - 1.0);
    const double magnitude = std::log((std::fabs(static_cast<double>(hz)) + a) / a);
    const double x = hz < 0.0f ? -magnitude : magnitude;
    return clampNormalised(static_cast<float>((x + 4.0) / 8.0));
}

// Orbit phase steps per sample (4096 steps per orbit), f·4096/fs. Taken
// modulo one orbit: the positions sampled are the same, and the engine's
// single wrap per sample then always lands inside the tables, even at
// sample rates below 100 Hz.
inline float orbitPhaseIncrement(float hz, float sampleRate) {
    if (!std::isfinite(hz)) return 0.0f;
    const double steps = static_cast<double>(hz) * 4096.0 / usableSampleRate(sampleRate);
    return static_cast<float>(std::fmod(steps, 4096.0));
}

// "dephasage": the right source's orbit phase relative to the left one,
// −2048..+2048 steps (±180°).
inline float phaseOffsetSteps(float v) { return (clampNormalised(v) - 0.5f) * 4096.0f; }

}  // namespace ort::transit
