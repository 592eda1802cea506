// An Echoes effect of either build on a scripted host (120 bpm, 4/4) with a
// held clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugins/echoes/Echoes.h"
#include "tests/support/EffectFixture.h"

namespace ort::echoes {

template <class Effect>
class EchoesFixtureOf : public test::EffectFixture<Effect> {
protected:
    // One block of `frames` samples of `in` on every input.
    void runBlock(const std::vector<float>& in, std::vector<float>& left, std::vector<float>& right) {
        left.assign(in.size(), 0.0f);
        right.assign(in.size(), 0.0f);
        float* ins[2] = {const_cast<float*>(in.data()), const_cast<float*>(in.data())};
        float* outs[2] = {left.data(), right.data()};
        this->effect->processReplacing(ins, outs, static_cast<VstInt32>(in.size()));
    }
};

using StereoEchoes = EchoesFixtureOf<EchoStereoVST>;
using MonoEchoes = EchoesFixtureOf<EchoVST>;

// A normalised time from milliseconds, as the millisecond texts convert it.
inline float msValue(float ms) { return ms / 5944.3f; }

}  // namespace ort::echoes
