// An Echoes effect of either build on a scripted host (120 bpm, 4/4) with a
// held clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugins/echoes/Echoes.h"
#include "tests/support/FakeHost.h"

namespace ort::echoes {

template <class Effect>
class EchoesFixtureOf : public ::testing::Test {
protected:
    void SetUp() override {
        host.time.tempo = 120.0;
        host.time.timeSigNumerator = 4;
        host.time.timeSigDenominator = 4;
        host.time.flags = kVstTempoValid | kVstTimeSigValid;
        Effect::library().clock.setManual(1000);
        effect = std::make_unique<Effect>(host.callback());
    }
    void TearDown() override { Effect::library().clock.setSystem(); }

    std::string display(VstInt32 index) {
        char text[64] = "untouched";
        effect->getParameterDisplay(index, text);
        return text;
    }
    std::string label(VstInt32 index) {
        char text[64] = "untouched";
        effect->getParameterLabel(index, text);
        return text;
    }
    float get(VstInt32 index) { return effect->getParameter(index); }
    void set(VstInt32 index, float v) { effect->setParameter(index, v); }
    float parse(VstInt32 index, const char* text) { return effect->textToValue(index, text); }

    // One block of `frames` samples of `in` on every input.
    void runBlock(const std::vector<float>& in, std::vector<float>& left, std::vector<float>& right) {
        left.assign(in.size(), 0.0f);
        right.assign(in.size(), 0.0f);
        float* ins[2] = {const_cast<float*>(in.data()), const_cast<float*>(in.data())};
        float* outs[2] = {left.data(), right.data()};
        effect->processReplacing(ins, outs, static_cast<VstInt32>(in.size()));
    }

    test::FakeHost host;
    std::unique_ptr<Effect> effect;
};

using StereoEchoes = EchoesFixtureOf<EchoStereoVST>;
using MonoEchoes = EchoesFixtureOf<EchoVST>;

// A normalised time from milliseconds, as the millisecond texts convert it.
inline float msValue(float ms) { return ms / 5944.3f; }

}  // namespace ort::echoes
