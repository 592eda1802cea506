// How Prism's normalised parameter values become the values the filter bank
// and the displays use. The effect glue and the engine share these, so a
// display and the sound can never disagree. Every function works in 32-bit
// float exactly as written: the built-in presets store the line count as
// the text "22", and only float arithmetic turns it back into 22 lines.
#pragma once

#include <cmath>

#include "core/Normalised.h"

namespace ort::prism {

constexpr int kMinLines = 2;
constexpr int kMaxLines = 64;

// Highest frequency position, shown as 15000 Hz; eight octaves span the scale.
constexpr float kTopFrequencyHz = 15000.0f;

// "left", "right": the frequency a position 0..1 stands for (58.6 to 15000 Hz).
inline float frequencyHz(float v) { return kTopFrequencyHz * std::pow(2.0f, 8.0f * (v - 1.0f)); }

// "fr dis": the spacing curve k of the octave scale; positive crowds the
// lines toward "left", negative toward "right", 0 spaces them evenly.
inline float spacingCurve(float v) { return 8.0f * (0.5f - v); }

// "ran fr" (depth of the random frequency factor) and "ran amp" (chance per
// block that a factor is re-drawn) share this curve: 0 at 0, 1 at 1.
inline float randomAmount(float v) { return (std::exp(5.0f * v) - 1.0f) / (std::exp(5.0f) - 1.0f); }

// "loop": the even line count 2..64. The value is clamped first because the
// count indexes the filter tables.
inline int lineCount(float v) {
    const int lines = static_cast<int>(2.0f + 62.0f * clampNormalised(v));
    return 2 * (lines / 2);
}

// "mode": the working value 0 (low-pass), 0.5 (band-pass) or 1 (high-pass).
inline float modeValue(float v) {
    if (v < 0.33f) return 0.0f;
    if (v < 0.66f) return 0.5f;
    return 1.0f;
}

// "stereo": the share s of each side's sum sent to the other side.
inline float crossMix(float v) { return (1.0f - v) / 2.0f; }

// "gain": the linear input gain, -96 dB at 0 to +24 dB at 1.
inline float linearGain(float v) { return std::pow(10.0f, -4.8f + 6.0f * v); }

}  // namespace ort::prism
