// A Transit effect of either build on a scripted host (120 bpm, 4/4) with a
// held clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugins/transit/Transit.h"
#include "tests/support/EffectFixture.h"

namespace ort::transit {

template <class Effect>
class TransitFixtureOf : public test::EffectFixture<Effect> {
protected:
    // Runs `frames` samples of a constant input; answers the last left and
    // right outputs.
    std::pair<float, float> runConstant(int frames, float input = 0.0f) {
        std::vector<float> in(static_cast<size_t>(frames), input), left(in.size()), right(in.size());
        float* ins[2] = {in.data(), in.data()};
        float* outs[2] = {left.data(), right.data()};
        this->effect->processReplacing(ins, outs, frames);
        return {left.back(), right.back()};
    }
};

using StereoTransit = TransitFixtureOf<TransitStereoVST>;
using MonoTransit = TransitFixtureOf<TransitVST>;

}  // namespace ort::transit
