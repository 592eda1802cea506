// A Prism effect of either build on a scripted host with a held clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugins/prism/Prism.h"
#include "tests/support/FakeHost.h"

namespace ort::prism {

template <class Effect>
class PrismFixtureOf : public ::testing::Test {
protected:
    void SetUp() override {
        host.setTempo(120.0, 4, 4);
        Effect::library().clock.setManual(1000);
        Effect::library().random.reset();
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
    std::string stepped(VstInt32 index, const char* text, int direction, bool coarse = false) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%s", text);
        effect->stepText(index, buffer, sizeof buffer, direction, coarse);
        return buffer;
    }
    float get(VstInt32 index) { return effect->getParameter(index); }
    void set(VstInt32 index, float v) { effect->setParameter(index, v); }
    float parse(VstInt32 index, const char* text) { return effect->textToValue(index, text); }

    // One block of `frames` samples of the same input on every channel.
    std::vector<float> runBlock(const std::vector<float>& input) {
        const VstInt32 frames = static_cast<VstInt32>(input.size());
        std::vector<float> in(input), out1(frames), out2(frames);
        float* ins[2] = {in.data(), in.data()};
        float* outs[2] = {out1.data(), out2.data()};
        effect->processReplacing(ins, outs, frames);
        out1.insert(out1.end(), out2.begin(), out2.end());
        return out1;
    }

    test::FakeHost host;
    std::unique_ptr<Effect> effect;
};

using MonoPrism = PrismFixtureOf<PrismeVST>;
using StereoPrism = PrismFixtureOf<PrismeStereoVST>;

}  // namespace ort::prism
