// Input a host or a user can throw at the bank: non-finite bursts, every
// parameter at its ends, nonsense from the setters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/prism/EngineRunner.h"

namespace ort::prism {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

template <typename Build>
class HostileInput : public ::testing::Test {
protected:
    using Runner = EngineRunner<Build::kChannels>;
    Random source;

    // Runs blocks of noise; answers the largest output magnitude, or
    // infinity if any output is not finite.
    float largestOutput(Runner& bank, int blocks) {
        float largest = 0.0f;
        for (int b = 0; b < blocks; ++b) {
            bank.run(noiseBlock(source, 512), noiseBlock(source, 512));
            for (const auto* out : {&bank.out1, &bank.out2})
                for (float y : *out) largest = std::isfinite(y) ? std::max(largest, std::fabs(y)) : kInf;
        }
        return largest;
    }
    static void loudest(FilterBankEngine<Build::kChannels>& e) {
        e.setResonance(0.5f);
        e.setLineCount(64);
        e.setGainTarget(1.0f);
        e.setWetDry(1.0f);
    }
};
TYPED_TEST_SUITE(HostileInput, Builds);

// One bad sample would otherwise keep the recursive filters at NaN for good.
TYPED_TEST(HostileInput, ABurstCountsAsSilence) {
    for (float bad : {kNaN, kInf, -kInf}) {
        typename TestFixture::Runner bank;
        this->loudest(bank.engine);
        this->largestOutput(bank, 2);
        std::vector<float> burst = noiseBlock(this->source, 512);
        for (int i = 100; i < 110; ++i) burst[i] = bad;
        bank.run(burst, burst);
        EXPECT_TRUE(std::isfinite(bank.out1[105])) << bad;
        EXPECT_TRUE(std::isfinite(bank.out1[200])) << bad;
        EXPECT_LT(this->largestOutput(bank, 4), kInf) << bad;
        EXPECT_TRUE(std::isfinite(bank.engine.takePeak())) << bad;
    }
}

// Full resonance on the largest bank: the input scaling keeps white noise
// at a sane level in every mode (without it the level would be ~1000 times).
TYPED_TEST(HostileInput, FullResonanceOnTheLargestBankStaysBounded) {
    for (float mode : {0.0f, 0.5f, 1.0f}) {
        typename TestFixture::Runner bank;
        this->loudest(bank.engine);
        bank.engine.setResonance(1.0f);
        bank.engine.setMode(mode);
        EXPECT_LT(this->largestOutput(bank, 200), 4.0f) << mode;
    }
}

// 1e30 is finite and passes the input cleaning; without a bound the
// resonant filters would ring at a useless level for seconds. A state past
// the bound resets the bank like a non-finite one, in both engine forms.
template <class Runner>
void expectBackToLevelAfterAHugeBurst(Random& source) {
    constexpr int kBlock = 4096;
    constexpr int kSecond = 44100;
    Runner bank;
    auto& e = bank.engine;
    e.setResonance(0.9f);
    e.setLineCount(64);
    e.setGainTarget(1.0f);
    e.setWetDry(1.0f);
    float before = 0.0f, after = 0.0f;
    bool allFinite = true;
    for (int start = -kSecond; start < 2 * kSecond; start += kBlock) {
        std::vector<float> block = noiseBlock(source, kBlock);
        for (int i = 0; i < kBlock; ++i)
            if (start + i >= 0 && start + i < 256) block[i] = 1e30f;
        bank.run(block, block);
        for (int i = 0; i < kBlock; ++i)
            for (float y : {bank.out1[i], bank.out2[i]}) {
                allFinite = allFinite && std::isfinite(y);
                if (start + i < 0) before = std::max(before, std::fabs(y));
                if (start + i >= kSecond) after = std::max(after, std::fabs(y));
            }
    }
    EXPECT_TRUE(allFinite);
    EXPECT_GT(before, 0.1f);
    EXPECT_LT(after, 2.0f * before);
}

TYPED_TEST(HostileInput, AHugeFiniteBurstLeavesTheLevelWithinASecond) {
    expectBackToLevelAfterAHugeBurst<EngineRunner<TypeParam::kChannels, reference::FilterBankEngine>>(this->source);
    expectBackToLevelAfterAHugeBurst<EngineRunner<TypeParam::kChannels, FilterBankEngine>>(this->source);
}

TYPED_TEST(HostileInput, ParametersAtTheirEndsOrNonFinite) {
    for (float v : {0.0f, 1.0f, kNaN, kInf, -kInf}) {
        typename TestFixture::Runner bank;
        auto& e = bank.engine;
        e.setLineCount(v == 1.0f ? 64 : 2);
        e.setResonance(v);
        e.setPositions(v, 1.0f);
        e.setSpacingCurve(8.0f * (0.5f - v));
        e.setRandomDepth(v);
        e.setRedrawChance(v);
        e.setMode(v);
        e.setCrossMix(v);
        e.setGainTarget(v == 1.0f ? linearGain(1.0f) : v);
        e.setWetDry(v);
        EXPECT_LT(this->largestOutput(bank, 20), kInf) << v;
        for (int i = 0; i < e.lineCount(); ++i) EXPECT_TRUE(std::isfinite(e.linePosition(i))) << v;
    }
}

}  // namespace
}  // namespace ort::prism
