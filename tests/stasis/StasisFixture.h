// A Stasis effect of either build on a scripted host with a held clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "plugins/stasis/Stasis.h"
#include "tests/support/FakeHost.h"

namespace ort::stasis {

template <class Effect>
class StasisFixtureOf : public ::testing::Test {
protected:
    void SetUp() override {
        host.setTempo(120.0, 4, 4);
        Effect::library().clock.setManual(1000);
        Effect::library().displaySampleRate = 44100.0f;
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

    test::FakeHost host;
    std::unique_ptr<Effect> effect;
};

using StereoStasis = StasisFixtureOf<StasisStereoVST>;
using MonoStasis = StasisFixtureOf<StasisVST>;

// A fraction of the buffer from milliseconds at 44100 Hz.
inline float msFraction(float ms) { return ms * 44100.0f / (131072.0f * 1000.0f); }

}  // namespace ort::stasis
