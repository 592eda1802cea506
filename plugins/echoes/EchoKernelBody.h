// The body of the echo kernels, written once over a GCC vector type V and
// compiled once per instruction set (EchoKernelsBaseline.cpp,
// EchoKernelsAvx2.cpp). Everything here is a template on V, so the two
// compilations never share a symbol; for the same reason the scalar helpers
// take V too, and nothing here calls an inline function of another header
// (the linker could pick the copy built for the wider instruction set).
#pragma once

#include "core/dsp/Finite.h"
#include "plugins/echoes/EchoKernels.h"

#include <cstdint>
#include <cstring>

namespace ort::echoes::kernel {

template <typename V, typename E>
inline V load(const E* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename V>
inline void store(float* p, V v) {
    std::memcpy(p, &v, sizeof v);
}

// R vectors of frames over C memories, the accumulators in registers; each
// lane adds its taps in list order.
template <typename V, int C, int R>
inline void sumRun(const float* const* memories, const int* starts, const float* coefficients, int taps, int frame,
                   float* const* sums) {
    constexpr int W = sizeof(V) / sizeof(float);
    // Fully unrolled, or the accumulators stay in memory.
    V acc[C][R] = {};
    for (int t = 0; t < taps; ++t) {
        const float c = coefficients[t];
        const int s = starts[t] + frame;
#pragma GCC unroll 8
        for (int m = 0; m < C; ++m)
#pragma GCC unroll 8
            for (int r = 0; r < R; ++r) acc[m][r] += load<V>(memories[m] + s + r * W) * c;
    }
#pragma GCC unroll 8
    for (int m = 0; m < C; ++m)
#pragma GCC unroll 8
        for (int r = 0; r < R; ++r) store(sums[m] + frame + r * W, acc[m][r]);
}

// Runs of eight accumulators, then single vectors for what is left.
template <typename V, int C>
inline void sumTaps(const float* const* memories, const int* starts, const float* coefficients, int taps, int frames,
                    float* const* sums) {
    constexpr int W = sizeof(V) / sizeof(float);
    constexpr int R = 8 / C;
    int frame = 0;
    for (; frame + R * W <= frames; frame += R * W) sumRun<V, C, R>(memories, starts, coefficients, taps, frame, sums);
    for (; frame < frames; frame += W) sumRun<V, C, 1>(memories, starts, coefficients, taps, frame, sums);
}

template <typename V>
void oneMemory(const float* memory, const int* starts, const float* coefficients, int taps, int frames, float* sums) {
    const float* memories[1] = {memory};
    float* out[1] = {sums};
    sumTaps<V, 1>(memories, starts, coefficients, taps, frames, out);
}

template <typename V>
void twoMemories(const float* left, const float* right, const int* starts, const float* coefficients, int taps,
                 int frames, float* leftSums, float* rightSums) {
    const float* memories[2] = {left, right};
    float* out[2] = {leftSums, rightSums};
    sumTaps<V, 2>(memories, starts, coefficients, taps, frames, out);
}

// The input stage and the output stage. Each frame's value comes from the
// same operations in the same order as in the plain per-sample engine; the
// last frames that do not fill a vector take the scalar form of the same
// steps.

// A non-finite input sample counts as silence, a huge one as the engines'
// input bound: the shared cleaning, always inlined, the same for a lane and
// for a scalar.
template <typename V, typename VI>
inline V cleaned(V x) {
    return dsp::cleanSamples<V, VI>(x);
}

template <typename V>
inline float cleanedScalar(float x) {
    return dsp::cleanSample(x);
}

template <typename V, typename VI>
void clean(const float* input, float* cleanedInput, int frames) {
    constexpr int W = sizeof(V) / sizeof(float);
    int f = 0;
    for (; f + W <= frames; f += W) store(cleanedInput + f, cleaned<V, VI>(load<V>(input + f)));
    for (; f < frames; ++f) cleanedInput[f] = cleanedScalar<V>(input[f]);
}

template <typename V>
inline float noiseScalar(uint32_t word, int steps) {
    const uint32_t product = kNoisePowers.powers[steps] * word;
    return static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(product))) * 1e-15f;
}

// One frame or one vector of frames; T is float or V.
template <typename V, typename T>
inline void mixFrames(const EchoMix& m, T a, T b, T wet, T inLeft, T inRight, T noise, T& first, T& second) {
    const float s = m.crossMix;
    const T left = (1.0f - s) * a + s * b;
    const T right = (1.0f - s) * b + s * a;
    const T dryLeft = inLeft + noise;
    const T dryRight = inRight + noise;
    if (m.oneBuffer) {
        first = wet * (left + right) + (1.0f - wet) * dryLeft;
    } else {
        first = wet * left + (1.0f - wet) * dryLeft;
        second = wet * right + (1.0f - wet) * dryRight;
    }
}

template <typename V, typename T>
inline void put(const EchoMix& m, float* out, T value) {
    if constexpr (sizeof(T) == sizeof(float)) {
        *out = m.accumulate ? *out + value : value;
    } else if (m.accumulate) {
        store(out, load<V>(out) + value);
    } else {
        store(out, value);
    }
}

// VI, VU and VH: vectors of the same size as V of int32_t, uint32_t and
// uint16_t.
template <typename V, typename VI, typename VU, typename VH>
void mix(const EchoMix& block) {
    // A copy: the output stores could alias the caller's block, which would
    // reload every field each vector.
    const EchoMix m = block;
    constexpr int W = sizeof(V) / sizeof(float);
    const uint32_t word = static_cast<uint32_t>(static_cast<int32_t>(m.noiseWord));
    // Only the low 16 bits of each product count, and the powers are below
    // 2^16: multiplied as 16-bit halves (one instruction even on SSE2), the
    // high halves stay 0 and the low ones hold the low bits of the products.
    VH wordHalves;
    const VU wordLanes = VU{} + (word & 0xFFFFu);
    std::memcpy(&wordHalves, &wordLanes, sizeof wordHalves);
    int f = 0;
    for (; f + W <= m.frames; f += W) {
        const VH product = load<VH>(kNoisePowers.powers + f + 1) * wordHalves;
        VI words;
        std::memcpy(&words, &product, sizeof words);
        words = (words << 16) >> 16;
        const V noise = __builtin_convertvector(words, V) * 1e-15f;
        const V inLeft = load<V>(m.inputs[0] + f);
        const V inRight = load<V>(m.inputs[1] + f);
        V first{}, second{};
        mixFrames<V, V>(m, load<V>(m.a + f), load<V>(m.b + f), load<V>(m.wet + f), inLeft, inRight, noise, first,
                        second);
        put<V, V>(m, m.outputs[0] + f, first);
        if (!m.oneBuffer) put<V, V>(m, m.outputs[1] + f, second);
    }
    for (; f < m.frames; ++f) {
        const float inLeft = m.inputs[0][f];
        const float inRight = m.inputs[1][f];
        float first = 0.0f, second = 0.0f;
        mixFrames<V, float>(m, m.a[f], m.b[f], m.wet[f], inLeft, inRight, noiseScalar<V>(word, f + 1), first, second);
        put<V, float>(m, m.outputs[0] + f, first);
        if (!m.oneBuffer) put<V, float>(m, m.outputs[1] + f, second);
    }
}

}  // namespace ort::echoes::kernel
