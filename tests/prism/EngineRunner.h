// Drives a filter bank (the shipped engine or the plain reference) block by
// block with plain vectors, as a host would.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "plugins/prism/FilterBankEngine.h"
#include "tests/reference/prism/FilterBankEngine.h"

namespace ort::prism {

template <int Channels, template <int> class Engine = FilterBankEngine>
struct EngineRunner {
    static constexpr int kChannels = Channels;
    Random random;
    Engine<Channels> engine{random};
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

// The two forms of the engine, for tests that hold for both.
template <template <int> class E>
struct EngineKind {
    template <int C>
    using Runner = EngineRunner<C, E>;
};
using EngineKinds = ::testing::Types<EngineKind<reference::FilterBankEngine>, EngineKind<FilterBankEngine>>;

// Full-scale white noise from the project's generator.
inline std::vector<float> noiseBlock(Random& random, int frames) {
    std::vector<float> block(frames);
    for (float& x : block) x = static_cast<float>(random.next()) / 16383.5f - 1.0f;
    return block;
}

}  // namespace ort::prism
