// A recursive engine fed one NaN or infinity would carry it for ever: the
// engines clean their input per sample and check their running sums once
// per block.
#pragma once

#include <cmath>

namespace ort::dsp {

// The largest input magnitude an engine takes. A host's audio is near 1; a
// finite sample near the float limit (3.4e38) would overflow the first
// difference of two samples of opposite sign, or a sum of a few voices, to
// infinity. Held at 1e30, the engines' widest sums and largest gains
// (sixteen voices a side, +24 dB) keep every value below 1e33, far inside
// float's range, while any input below the bound passes bit for bit.
constexpr float kInputLimit = 1e30f;

// An input sample as the engines take it: a non-finite one counts as
// silence and a huge one as the bound with its sign, so that nothing a host
// sends can reach an output or a memory as NaN or infinity. Always inlined
// and built on builtins only: the kernels compiled for a wider instruction
// set call it too, and no out-of-line copy of theirs may serve the baseline
// path.
__attribute__((always_inline)) inline float cleanSample(float x) {
    if (!__builtin_isfinite(x)) return 0.0f;
    return x > kInputLimit ? kInputLimit : (x < -kInputLimit ? -kInputLimit : x);
}

// The same, lane by lane, for a vector V of floats (GCC's vector extension)
// and its integer vector VI of the same width: a lane with all exponent bits
// set (NaN or infinity) becomes 0, the others are limited as above.
template <typename V, typename VI>
__attribute__((always_inline)) inline V cleanSamples(V x) {
    VI bits;
    __builtin_memcpy(&bits, &x, sizeof bits);
    bits &= (bits & 0x7FFFFFFF) < 0x7F800000;
    V kept;
    __builtin_memcpy(&kept, &bits, sizeof kept);
    const V limit = V{} + kInputLimit;
    kept = kept > limit ? limit : kept;
    return kept < -limit ? -limit : kept;
}

inline bool allFinite(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

}  // namespace ort::dsp
