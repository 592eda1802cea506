// An effect of the shared bank layer on a scripted host (120 bpm, 4/4),
// with the library's clock held and its generator back at its first state,
// and the text queries a test reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FakeHost.h"

namespace ort::test {

template <class Effect>
class EffectFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host.setTempo(120.0, 4, 4);
        Effect::library().clock.setManual(1000);
        Effect::library().random.reset();
        Effect::library().displaySampleRate = 44100.0f;
        effect = std::make_unique<Effect>(host.callback());
    }
    void TearDown() override { Effect::library().clock.setSystem(); }

    // The texts the host reads; "untouched" where the effect writes nothing.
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
    // A value box's step from `text`.
    std::string stepped(VstInt32 index, const char* text, int direction, bool coarse = false) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%s", text);
        effect->stepText(index, buffer, sizeof buffer, direction, coarse);
        return buffer;
    }
    float get(VstInt32 index) { return effect->getParameter(index); }
    void set(VstInt32 index, float v) { effect->setParameter(index, v); }
    float parse(VstInt32 index, const char* text) { return effect->textToValue(index, text); }

    // An effect's chunk: the current program, or the bank.
    static std::vector<unsigned char> chunkOf(Effect& of, bool program) {
        void* data = nullptr;
        const VstInt32 size = of.getChunk(&data, program);
        return {static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size};
    }
    std::vector<unsigned char> chunk(bool program) { return chunkOf(*effect, program); }

    FakeHost host;
    std::unique_ptr<Effect> effect;
};

}  // namespace ort::test
