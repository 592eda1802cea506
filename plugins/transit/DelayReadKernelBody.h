// The body of the delay-read kernel, included once by each path's source
// file: DelayReadKernel.cpp with the target's own flags (SSE2),
// DelayReadKernelAvx2.cpp with -mavx2. Internal linkage only, so the two
// compilations never meet.
#pragma once

#include "plugins/transit/DelayLine.h"

namespace ort::transit {
namespace {

typedef float Floats8 __attribute__((vector_size(32)));
typedef int Ints8 __attribute__((vector_size(32)));

inline void readBehindBlock(const float* line, int first, const float* delay, int frames, float gain, float* wet) {
    constexpr float kLength = static_cast<float>(kDelayLineLength);
    const Floats8 length = {kLength, kLength, kLength, kLength, kLength, kLength, kLength, kLength};
    const Floats8 zero = {};
    const Ints8 mask = {kDelayLineMask, kDelayLineMask, kDelayLineMask, kDelayLineMask,
                        kDelayLineMask, kDelayLineMask, kDelayLineMask, kDelayLineMask};
    const Ints8 one = {1, 1, 1, 1, 1, 1, 1, 1};
    const Ints8 steps = {0, 1, 2, 3, 4, 5, 6, 7};
    int t = 0;
    // Eight frames per pass, and the scalar loop below finishes the last 0 to 7. For example, 21
    // frames gives two vector passes and five scalar frames.
    for (; t + 8 <= frames; t += 8) {
        // The position is masked before it becomes a float, so the subtraction sees the same
        // wrapped position as the scalar loop.
        const Ints8 position = (steps + (first + t)) & mask;
        Floats8 delays;
        // Copying through memcpy loads eight delays from an unaligned address without breaking
        // aliasing rules.
        __builtin_memcpy(&delays, delay + t, sizeof delays);
        Floats8 q = __builtin_convertvector(position, Floats8) - delays;
        // A lane-wise select adds the line length only to lanes that fell below zero, as in
        // DelayLine::readBehind.
        q = q < zero ? q + length : q;
        const Ints8 whole = __builtin_convertvector(q, Ints8);
        const Floats8 fraction = q - __builtin_convertvector(whole, Floats8);
        // q is non-negative, so truncation is the floor. The masks send a q rounded up to exactly
        // 16384 back to sample 0.
        const Ints8 at = whole & mask;
        const Ints8 next = (whole + one) & mask;
        Floats8 a, b;
        // Each lane loads its two samples by its own index.
        for (int k = 0; k < 8; ++k) {
            a[k] = line[at[k]];
            b[k] = line[next[k]];
        }
        // The operation order matches the scalar loop, (a + (b − a)·fraction)·gain, which keeps
        // both paths bit-identical.
        const Floats8 value = (a + (b - a) * fraction) * gain;
        __builtin_memcpy(wet + t, &value, sizeof value);
    }
    for (; t < frames; ++t) {
        float q = static_cast<float>((first + t) & kDelayLineMask) - delay[t];
        if (q < 0.0f) q += kLength;
        const int i = static_cast<int>(q);
        const float fraction = q - static_cast<float>(i);
        const float a = line[i & kDelayLineMask];
        const float b = line[(i + 1) & kDelayLineMask];
        wet[t] = (a + (b - a) * fraction) * gain;
    }
}

}  // namespace
}  // namespace ort::transit
