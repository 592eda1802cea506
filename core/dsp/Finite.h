// A recursive engine fed one NaN or infinity would carry it for ever: the
// engines clean their input per sample and check their running sums once
// per block.
#pragma once

#include <cmath>

namespace ort::dsp {

// An input sample as the engines take it: a non-finite one counts as
// silence, so that nothing a host sends can reach an output or a memory
// as NaN or infinity.
inline float cleanSample(float x) { return std::isfinite(x) ? x : 0.0f; }

inline bool allFinite(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

}  // namespace ort::dsp
