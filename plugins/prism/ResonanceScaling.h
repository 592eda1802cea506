// What "resonance" does to every filter of the bank: the damping (how long
// a filter rings) and the input scaling. More ringing and more lines both
// add level, so the input is scaled down with each: a bank of 128 filters at
// full resonance stays within a sensible range.
#pragma once

#include <cmath>

namespace ort::prism {

// 0.1 at resonance 0 down to 1e-5 at resonance 1.
inline float dampingFor(float resonance) {
    return 1e-5f + 0.09999f * (std::exp(6.0f * (1.0f - resonance)) - 1.0f) / (std::exp(6.0f) - 1.0f);
}

// 0.9 × (2/L)^0.65 at resonance 0 down to 0.0009 at resonance 1, for L lines.
inline float inputScalingFor(float resonance, int lines) {
    const float r = std::pow(2.0f / static_cast<float>(lines), 0.65f);
    return 0.9f * (0.001f + (r - 0.001f) * (std::exp(1.0f - resonance) - 1.0f) / (std::exp(1.0f) - 1.0f));
}

}  // namespace ort::prism
