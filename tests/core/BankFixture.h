// A bank test effect on a scripted host, with the library clock held by the
// test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/effect/BankTestEffect.h"
#include "tests/support/FakeHost.h"

namespace ort::test {

using MonoBank = BankTestEffect<1>;
using StereoBank = BankTestEffect<2>;
using Layout = BankTestLayout<1>;

class BankFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host.setTempo(120.0, 4, 4);
        MonoBank::library().clock.setManual(1000);
        effect = std::make_unique<MonoBank>(host.callback());
    }
    void TearDown() override { MonoBank::library().clock.setSystem(); }

    // One audio block of silence: runs the block start (tempo, morph step).
    void block(int frames = 64) {
        std::vector<float> in(frames + 1, 0.0f), outL(frames + 1), outR(frames + 1);
        float* inputs[1] = {in.data()};
        float* outputs[2] = {outL.data(), outR.data()};
        effect->processReplacing(inputs, outputs, frames);
    }
    // `frames` of audio in blocks of `blockFrames`, the last one shorter.
    void play(int frames, int blockFrames) {
        for (; frames > 0; frames -= blockFrames) block(std::min(frames, blockFrames));
    }
    void advance(uint32_t ms) { MonoBank::library().clock.advance(ms); }

    float level() { return effect->getParameter(Layout::kLevel); }
    float tone() { return effect->getParameter(Layout::kTone); }

    FakeHost host;
    std::unique_ptr<MonoBank> effect;
};

}  // namespace ort::test
