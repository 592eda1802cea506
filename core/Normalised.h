// Normalised parameter values arrive from hosts, chunks and files: keep them
// within 0..1 before anything uses them.
#pragma once

namespace ort {

// NaN becomes 0; everything else is limited to 0..1.
inline float clampNormalised(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // NaN and negatives
    return v > 1.0f ? 1.0f : v;
}

}  // namespace ort
