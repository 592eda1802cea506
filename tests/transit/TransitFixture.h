// A Transit effect of either build on a scripted host (120 bpm, 4/4) with a
// held clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugins/transit/Transit.h"
#include "tests/support/FakeHost.h"

namespace ort::transit {

template <class Effect>
class TransitFixtureOf : public ::testing::Test {
protected:
    void SetUp() override {
        host.setTempo(120.0, 4, 4);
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
    std::string name(VstInt32 index) {
        char text[64] = "untouched";
        effect->getParameterName(index, text);
        return text;
    }
    float get(VstInt32 index) { return effect->getParameter(index); }
    void set(VstInt32 index, float v) { effect->setParameter(index, v); }
    float parse(VstInt32 index, const char* text) { return effect->textToValue(index, text); }

    // Runs `frames` samples of a constant input; answers the last left and
    // right outputs.
    std::pair<float, float> runConstant(int frames, float input = 0.0f) {
        std::vector<float> in(static_cast<size_t>(frames), input), left(in.size()), right(in.size());
        float* ins[2] = {in.data(), in.data()};
        float* outs[2] = {left.data(), right.data()};
        effect->processReplacing(ins, outs, frames);
        return {left.back(), right.back()};
    }

    std::vector<unsigned char> chunk(bool program) {
        void* data = nullptr;
        const VstInt32 size = effect->getChunk(&data, program);
        return {static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size};
    }

    test::FakeHost host;
    std::unique_ptr<Effect> effect;
};

using StereoTransit = TransitFixtureOf<TransitStereoVST>;
using MonoTransit = TransitFixtureOf<TransitVST>;

}  // namespace ort::transit
