// Where the filter lines sit: positions 0..1 between "left" and "right"
// spread on an octave scale, and the filter coefficient each position
// gives. The engine builds its tables from these; the editor's filter view
// turns the coefficients in use back into positions.
#pragma once

#include <cmath>

namespace ort::prism {

// The coefficient at the top of the scale (shown as 15000 Hz). Eight octaves
// below it, position 0, lies 1.8/256 (58.6 Hz).
constexpr float kTopCoefficient = 1.8f;

// The share 0..1 of the way from "left" to "right" at which line i of a
// bank of `lines` sits, for the spacing curve k. k = 0 would divide zero by
// zero, so it stands in for the nearly even spacing of k = 0.01.
inline float lineShare(int line, int lines, float k) {
    if (k == 0.0f) k = 0.01f;
    const float t = static_cast<float>(line) * k / static_cast<float>(lines - 1);
    return (std::pow(2.0f, t) - 1.0f) / (std::pow(2.0f, k) - 1.0f);
}

// The filter coefficient of a position on the scale, kept within 0..1.8 so
// no position outside 0..1 can push a filter toward instability.
inline float coefficientAt(float position) {
    const float c = kTopCoefficient * std::pow(2.0f, 8.0f * (position - 1.0f));
    if (!(c >= 0.0f)) return 0.0f;
    return c > kTopCoefficient ? kTopCoefficient : c;
}

// The position 0..1 a coefficient shows at (coefficients pushed past the
// ends by random detuning stay on the view).
inline float positionOf(float coefficient) {
    const float position = 1.0f + std::log2(coefficient / kTopCoefficient) / 8.0f;
    if (!(position >= 0.0f)) return 0.0f;
    return position > 1.0f ? 1.0f : position;
}

}  // namespace ort::prism
