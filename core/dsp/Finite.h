// A recursive engine fed one NaN or infinity would carry it for ever; the
// engines check their running sums once per block with this.
#pragma once

#include <cmath>

namespace ort::dsp {

inline bool allFinite(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

}  // namespace ort::dsp
