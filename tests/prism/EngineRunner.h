// Drives a filter bank block by block with plain vectors, as a host would.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "plugins/prism/FilterBankEngine.h"

namespace ort::prism {

template <int Channels>
struct EngineRunner {
    Random random;
    FilterBankEngine<Channels> engine{random};
    std::vector<float> out1, out2;

    // Replaces out1/out2 with one block; `second` feeds the stereo build.
    void run(const std::vector<float>& first, const std::vector<float>& second = {}) {
        const int frames = static_cast<int>(first.size());
        out1.assign(frames, 0.0f);
        out2.assign(frames, 0.0f);
        const std::vector<float> right = second.empty() ? std::vector<float>(frames, 0.0f) : second;
        const float* inputs[2] = {first.data(), right.data()};
        float* outputs[2] = {out1.data(), out2.data()};
        engine.process(inputs, outputs, frames, false);
    }
};

template <int C>
struct Build {
    static constexpr int kChannels = C;
};
using Builds = ::testing::Types<Build<1>, Build<2>>;

// Full-scale white noise from the project's generator.
inline std::vector<float> noiseBlock(Random& random, int frames) {
    std::vector<float> block(frames);
    for (float& x : block) x = static_cast<float>(random.next()) / 16383.5f - 1.0f;
    return block;
}

}  // namespace ort::prism
