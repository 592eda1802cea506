// An echo engine with its own generator and plain buffers, so each test
// states only its settings and its input.
#pragma once

#include "plugins/echoes/EchoEngine.h"
#include "plugins/echoes/EchoSizes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ort::test {

// A fraction of the echo memory that lands exactly on a sample.
constexpr float samplesToFraction(int samples) { return static_cast<float>(samples) / echoes::kEchoMemoryLength; }

// Engine: the shipped engine or the plain per-sample reference.
template <int Channels, template <int> class Engine = echoes::EchoEngine>
struct EchoRig {
    Random random;
    Engine<Channels> engine{random};
    std::array<std::vector<float>, 2> out;

    EchoRig() { EXPECT_TRUE(engine.ok()); }

    // Unity gain, fully wet, the two sides kept apart, no feedback, no
    // deviation, equal amplitudes and spacing.
    void plain(int pairs, float first, float last) {
        engine.setTapPairs(pairs);
        engine.setTapSpan(first, last);
        engine.setGainTarget(1.0f);
        engine.setWetDry(1.0f);
    }

    // One block; the stereo build gets `left` on both inputs unless `right` is given.
    void run(const std::vector<float>& left, const std::vector<float>* right = nullptr, bool accumulate = false,
             float prefill = 0.0f) {
        const int frames = static_cast<int>(left.size());
        out[0].assign(left.size(), prefill);
        out[1].assign(left.size(), prefill);
        const float* inputs[2] = {left.data(), right ? right->data() : left.data()};
        float* outputs[2] = {out[0].data(), out[1].data()};
        engine.process(inputs, outputs, frames, accumulate);
    }

    // Silence in blocks of 512, long enough for taps to settle and glides to stall.
    void runSilence(int frames) {
        const std::vector<float> silence(512, 0.0f);
        for (int done = 0; done < frames; done += 512) run(silence);
    }
};

}  // namespace ort::test
