// The vector kernels of the echo engine: for the taps whose reads over a
// sub-block lie in memory written before it, the sums across the sub-block's
// frames, each frame's lane summing its taps in the order given. Every path
// does the same float operations per lane in the same order, so the paths
// give the same bits and differ only in how many frames one instruction
// covers.
#pragma once

#include "core/dsp/SimdPath.h"

#include <cstdint>

namespace ort::echoes {

// The most frames one vector holds on any path: a kernel may compute (and
// read memory for) that many frames beyond the last one asked for, up to the
// next multiple of it.
constexpr int kWidestVector = 8;

// The most frames the engine hands a kernel at once.
constexpr int kKernelFrames = 64;

// The anti-denormal noise word (dsp::NoiseWord) is tripled each sample with
// 16-bit wrap, so k samples on it is the word times 3^k, wrapped: powers[k]
// holds 3^k mod 2^16, for k up to a sub-block and a vector beyond.
struct NoisePowers {
    uint32_t powers[kKernelFrames + kWidestVector + 1];
};
constexpr NoisePowers makeNoisePowers() {
    NoisePowers p{};
    uint32_t x = 1;
    for (uint32_t& power : p.powers) {
        power = x;
        x = (3u * x) & 0xFFFFu;
    }
    return p;
}
inline constexpr NoisePowers kNoisePowers = makeNoisePowers();

// The word `steps` samples after `word`.
inline int16_t noiseWordAfter(int16_t word, int steps) {
    return static_cast<int16_t>(static_cast<uint16_t>(kNoisePowers.powers[steps] * static_cast<uint32_t>(word)));
}

// The output stage of one sub-block: the tap sums a (left) and b (right)
// cross-mixed, blended with the dry input plus noise, written or added.
struct EchoMix {
    const float* inputs[2];  // cleaned (EchoKernels::clean); the same buffer twice for one input
    float* outputs[2];
    const float* a;
    const float* b;
    const float* wet;  // the wet share of each frame
    float crossMix;
    int16_t noiseWord;  // the word before the first frame
    int frames;
    bool accumulate;
    // One input, one output buffer: it gets the single mix of both sides.
    bool oneBuffer;
};

struct EchoKernels {
    // sums[i] = sum over taps t of coefficients[t] * memory[starts[t] + i],
    // for i below frames rounded up to whole vectors.
    void (*oneMemory)(const float* memory, const int* starts, const float* coefficients, int taps, int frames,
                      float* sums);
    // The same taps over two memories at once.
    void (*twoMemories)(const float* left, const float* right, const int* starts, const float* coefficients,
                        int taps, int frames, float* leftSums, float* rightSums);
    // The input as the engine takes it, a non-finite sample as silence;
    // exactly the frames asked for.
    void (*clean)(const float* input, float* cleaned, int frames);
    // The output stage; exactly the frames asked for.
    void (*mix)(const EchoMix& block);
};

// The kernels of a path; a path the build lacks gives the baseline.
const EchoKernels& echoKernels(dsp::SimdPath path);

}  // namespace ort::echoes
