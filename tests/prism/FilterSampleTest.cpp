// Sample values worked out from the per-sample steps: noise word, glides,
// the filters with their two neighbouring coefficients, the sums, the
// cross-mix and the wet/dry mix, for both builds and every output routing,
// in the reference engine and in the shipped one (whose sums over so few
// filters come out in the same order).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "plugins/prism/ResonanceScaling.h"
#include "tests/prism/EngineRunner.h"

namespace ort::prism {
namespace {

// Two lines at positions 0.75 and 0.875: coefficients 1.8/4 and 1.8/2.
constexpr float kLow = 0.45f;
constexpr float kHigh = 0.9f;
const float kDamping = dampingFor(0.3f);
const float kScaling = inputScalingFor(0.3f, 2);
// After a silent warm-up that brings the glides close to their targets.
constexpr int kWarmUp = 20000;
const std::vector<float> kFirst = {1.0f, 0.5f, -0.25f, 0.0f, -1.0f};
const std::vector<float> kSecond = {0.3f, -0.3f, 0.1f, 0.0f, 0.7f};
constexpr int kFrames = 5;

template <class Runner>
void setUpTwoLines(Runner& bank, float mode) {
    auto& e = bank.engine;
    e.setResonance(0.3f);
    e.setLineCount(2);  // the input scaling follows the count
    e.setPositions(0.75f, 0.875f);
    e.setGainTarget(1.0f);
    e.setWetDry(1.0f);
    e.setCrossMix(0.25f);
    e.setMode(mode);
    bank.run(std::vector<float>(kWarmUp, 0.0f));
}

struct HandFilter {
    float band = 0.0f, low = 0.0f, sum = 0.0f;
    float run(float drive, float first, float second, float mode) {
        const float high = drive - sum;
        band = band + first * high;
        low = low + second * band;
        sum = kDamping * band + low;
        return mode == 0.0f ? low : mode == 0.5f ? band : high;
    }
};

// The coefficients each filter integrates with, in filter order.
using Coefficients = std::vector<std::pair<float, float>>;
// Mono: filter j uses c_j and c_j+1; the last one, with no line above it,
// its own twice.
const Coefficients kMonoTwoLines = {{kLow, kHigh}, {kHigh, kHigh}};
// Stereo: both filters of a pair sit on one line; the odd one reaches into
// the next pair.
const Coefficients kStereoTwoLines = {{kLow, kLow}, {kLow, kHigh}, {kHigh, kHigh}, {kHigh, kHigh}};

// The expected outputs of the two-line set-up, sample by sample.
struct HandBank {
    HandBank(int channelCount, float summedMode, Coefficients used)
        : channels(channelCount), mode(summedMode), coefficients(std::move(used)), filters(coefficients.size()) {
        for (int i = 0; i < kWarmUp; ++i) step(0.0f, 0.0f);
    }
    int channels;
    float mode;
    Coefficients coefficients;
    std::vector<HandFilter> filters;
    float gain = 0.0f, wet = 0.0f, peak = 0.0f;
    int word = 1;
    float out1 = 0.0f, out2 = 0.0f, shared = 0.0f;

    void step(float first, float second) {
        word = static_cast<int16_t>(word * 3);
        const float n = static_cast<float>(word) * 1e-15f;
        gain = gain + (1.0f - gain) * 0.001f;
        wet = wet + (1.0f - wet) * 0.0005f;
        const float drive = (first + n) * gain * kScaling;
        float a = 0.0f, b = 0.0f;
        for (size_t j = 0; j < filters.size(); ++j) {
            const float out = filters[j].run(drive, coefficients[j].first, coefficients[j].second, mode);
            (j % 2 == 0 ? a : b) += out;
        }
        peak = std::max(peak, a);
        const float left = 0.75f * a + 0.25f * b;
        const float right = 0.75f * b + 0.25f * a;
        out1 = wet * left + (1.0f - wet) * (first + n);
        out2 = wet * right + (1.0f - wet) * ((channels == 1 ? first : second) + n);
        shared = wet * (left + right) + (1.0f - wet) * (first + n);
    }
};

template <class Runner>
void expectHandValues(Runner& bank, HandBank& hand) {
    bank.run(kFirst, kSecond);
    for (int i = 0; i < kFrames; ++i) {
        hand.step(kFirst[i], kSecond[i]);
        EXPECT_EQ(bank.out1[i], hand.out1) << "mode " << hand.mode << " sample " << i;
        EXPECT_EQ(bank.out2[i], hand.out2) << "mode " << hand.mode << " sample " << i;
    }
    EXPECT_EQ(bank.engine.takePeak(), hand.peak);
    EXPECT_EQ(bank.engine.takePeak(), 0.0f);
}

template <class Runner>
void expectHandValues(float mode) {
    Runner bank;
    setUpTwoLines(bank, mode);
    HandBank hand(Runner::kChannels, mode, Runner::kChannels == 1 ? kMonoTwoLines : kStereoTwoLines);
    expectHandValues(bank, hand);
}

template <typename Kind>
class FilterSamples : public ::testing::Test {};
TYPED_TEST_SUITE(FilterSamples, EngineKinds);

// 0 low-pass, 0.5 band-pass, 1 high-pass, and a value in between (as a morph
// leaves it) high-pass too.
TYPED_TEST(FilterSamples, MonoBuildByHand) {
    for (float mode : {0.0f, 0.5f, 1.0f, 0.25f}) expectHandValues<typename TypeParam::template Runner<1>>(mode);
}

TYPED_TEST(FilterSamples, StereoBuildByHand) {
    for (float mode : {0.0f, 0.5f, 1.0f, 0.25f}) expectHandValues<typename TypeParam::template Runner<2>>(mode);
}

// Factors drawn in the warm-up block and kept (no re-draw chance) after it:
// both filters of a pair are detuned by the pair's factor.
TYPED_TEST(FilterSamples, StereoPairSharesItsRandomFactor) {
    typename TypeParam::template Runner<2> bank;
    Random expected = bank.random;
    bank.engine.setRandomDepth(1.0f);
    bank.engine.setRedrawChance(1.0f);
    setUpTwoLines(bank, 0.0f);
    bank.engine.setRedrawChance(0.0f);
    float line[2] = {kLow, kHigh};
    for (float& c : line) {
        ASSERT_LT(expected.next(), Random::kMax);
        const float m = static_cast<float>(expected.next()) / 32767.0f - 0.5f + 1.0f;
        c = std::min(c * m, 1.8f);
    }
    HandBank hand(2, 0.0f, {{line[0], line[0]}, {line[0], line[1]}, {line[1], line[1]}, {line[1], line[1]}});
    expectHandValues(bank, hand);
}

TYPED_TEST(FilterSamples, MonoBuildWithOneOutputBufferWritesOneMix) {
    for (bool accumulate : {false, true}) {
        typename TypeParam::template Runner<1> bank;
        setUpTwoLines(bank, 0.5f);
        std::vector<float> out(kFrames, 0.5f);
        const float* inputs[2] = {kFirst.data(), nullptr};
        float* outputs[2] = {out.data(), out.data()};
        bank.engine.process(inputs, outputs, kFrames, accumulate);
        HandBank hand(1, 0.5f, kMonoTwoLines);
        for (int i = 0; i < kFrames; ++i) {
            hand.step(kFirst[i], 0.0f);
            EXPECT_EQ(out[i], accumulate ? 0.5f + hand.shared : hand.shared) << i;
        }
    }
}

// Processing in place and accumulating: each buffer gets what it held plus
// the mix, so every input must be read before anything is written.
template <class Runner>
void expectInPlaceAccumulation() {
    Runner reference;
    setUpTwoLines(reference, 0.0f);
    reference.run(kFirst, kSecond);
    Runner inPlace;
    setUpTwoLines(inPlace, 0.0f);
    std::vector<float> left = kFirst, right = kSecond;
    const float* inputs[2] = {left.data(), right.data()};
    float* outputs[2] = {left.data(), right.data()};
    inPlace.engine.process(inputs, outputs, kFrames, true);
    for (int i = 0; i < kFrames; ++i) {
        EXPECT_EQ(left[i], kFirst[i] + reference.out1[i]) << i;
        EXPECT_EQ(right[i], kSecond[i] + reference.out2[i]) << i;
    }
}

TYPED_TEST(FilterSamples, InPlaceAccumulation) {
    expectInPlaceAccumulation<typename TypeParam::template Runner<1>>();
    expectInPlaceAccumulation<typename TypeParam::template Runner<2>>();
}

// With the wet share at 0 only the dry path sounds: silence plus the noise
// word, tripled each sample with 16-bit wrap.
TYPED_TEST(FilterSamples, SilenceCarriesTheNoiseWord) {
    typename TypeParam::template Runner<2> bank;
    bank.run(std::vector<float>(12, 0.0f));
    const int words[12] = {3, 9, 27, 81, 243, 729, 2187, 6561, 19683, -6487, -19461, 7153};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(bank.out1[i], static_cast<float>(words[i]) * 1e-15f) << i;
        EXPECT_EQ(bank.out2[i], static_cast<float>(words[i]) * 1e-15f) << i;
    }
}

}  // namespace
}  // namespace ort::prism
