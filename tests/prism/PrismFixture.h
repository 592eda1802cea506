// A Prism effect of either build on a scripted host with a held clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugins/prism/Prism.h"
#include "tests/support/EffectFixture.h"

namespace ort::prism {

template <class Effect>
class PrismFixtureOf : public test::EffectFixture<Effect> {
protected:
    // One block of `frames` samples of the same input on every channel.
    std::vector<float> runBlock(const std::vector<float>& input) {
        const VstInt32 frames = static_cast<VstInt32>(input.size());
        std::vector<float> in(input), out1(frames), out2(frames);
        float* ins[2] = {in.data(), in.data()};
        float* outs[2] = {out1.data(), out2.data()};
        this->effect->processReplacing(ins, outs, frames);
        out1.insert(out1.end(), out2.begin(), out2.end());
        return out1;
    }
};

using MonoPrism = PrismFixtureOf<PrismeVST>;
using StereoPrism = PrismFixtureOf<PrismeStereoVST>;

}  // namespace ort::prism
