// A circular line of 16384 samples read at a fractional distance behind a
// write position that the caller owns (both sources of the stereo build
// share one write position).
#pragma once

#include <array>

namespace ort::transit {

inline constexpr int kDelayLineLength = 16384;
inline constexpr int kDelayLineMask = kDelayLineLength - 1;

class DelayLine {
public:
    void clear() { samples.fill(0.0f); }

    void store(int position, float value) { samples[position & kDelayLineMask] = value; }

    // Two-point linear interpolation `delay` samples behind `position`;
    // delay must be a finite number in 0..16384, and the samples cleaned
    // input (dsp::cleanSample): b − a of two samples near the float limit
    // with opposite signs would overflow to infinity. The masks matter: when
    // position − delay is a hair below zero, adding 16384 rounds to exactly
    // 16384 in float, one past the last sample.
    float readBehind(int position, float delay) const {
        float q = static_cast<float>(position) - delay;
        if (q < 0.0f) q += static_cast<float>(kDelayLineLength);
        const int i = static_cast<int>(q);
        const float fraction = q - static_cast<float>(i);
        const float a = samples[i & kDelayLineMask];
        const float b = samples[(i + 1) & kDelayLineMask];
        return a + (b - a) * fraction;
    }

    // The samples themselves, for the engine's block kernels.
    const float* data() const { return samples.data(); }
    float* data() { return samples.data(); }

private:
    std::array<float, kDelayLineLength> samples{};
};

}  // namespace ort::transit
