// Normalised host values to the unit values the engine is given.
#include "plugins/echoes/EchoParameterMappings.h"

#include <gtest/gtest.h>

#include <limits>

namespace ort::echoes {
namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// distributionRatio runs from 0.5 at the bottom, through 1 at the middle, to 2 at the top. The
// lower half is the reciprocal of the upper half, so 0.25 gives 1/1.0758582. NaN falls to the
// bottom value.
TEST(EchoMappings, DistributionRatioAndTapCount) {
    EXPECT_EQ(distributionRatio(0.0f), 0.5f);
    EXPECT_EQ(distributionRatio(0.5f), 1.0f);
    EXPECT_EQ(distributionRatio(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(distributionRatio(0.75f), 1.0758582f);  // 1 + (e^2.5 - 1)/(e^5 - 1)
    EXPECT_FLOAT_EQ(distributionRatio(0.25f), 1.0f / 1.0758582f);
    EXPECT_EQ(distributionRatio(kNaN), 0.5f);

    // The tap count is 2 + 126·v truncated, then brought down to a whole number of pairs. For
    // example, 0.5 gives 65, which becomes 64 and so 32 pairs. Values past 1 end at 128 and NaN
    // ends at 2.
    EXPECT_EQ(tapCountFor(0.0f), 2);
    EXPECT_EQ(tapCountFor(0.5f), 64);
    EXPECT_EQ(tapCountFor(1.0f), 128);
    EXPECT_EQ(tapCountFor(0.01f), 2);  // trunc(3.26) = 3 rounds down to a pair
    EXPECT_EQ(tapCountFor(0.02f), 4);
    EXPECT_EQ(tapPairsFor(0.5f), 32);
    EXPECT_EQ(tapCountFor(kNaN), 2);
    EXPECT_EQ(tapCountFor(7.0f), 128);
}

// Deviations under 0.001 are stored and scaled as zero. randomDeviationMs(0.5) is 1000·(e^3.5 −
// 1)/(e^7 − 1) ≈ 29.31 ms. The redraw period at 0.5 is 44100·(e^2 − 1)/(e^4 − 1) ≈ 5256.8,
// truncated to 5256 samples.
TEST(EchoMappings, RandomDeviationPeriodGainAndCrossMix) {
    EXPECT_EQ(storedRandomDeviation(0.00099f), 0.0f);
    EXPECT_EQ(storedRandomDeviation(0.001f), 0.001f);
    EXPECT_EQ(randomScaleFor(0.00099f), 0.0f);
    EXPECT_GT(randomScaleFor(0.001f), 0.0f);
    EXPECT_EQ(randomScaleFor(1.0f), kMaxRandomScale);
    EXPECT_FLOAT_EQ(kMaxRandomScale * 32767.0f, 44100.0f);
    EXPECT_EQ(randomDeviationMs(1.0f), 1000.0f);
    EXPECT_FLOAT_EQ(randomDeviationMs(0.5f), 29.312231f);

    EXPECT_EQ(redrawPeriodSamples(0.0f), 0);
    EXPECT_EQ(redrawPeriodSamples(0.5f), 5256);
    EXPECT_EQ(redrawPeriodSamples(1.0f), 44100);
    EXPECT_EQ(redrawPeriodMs(1.0f), 1000.0f);

    // The gain target is linear in decibels, from −96 at 0 to +24 at 1, so 0.8 lands on 0 dB.
    // Cross-mix falls linearly from 0.5 at 0 to nothing at 1.
    EXPECT_FLOAT_EQ(gainTargetFor(0.0f), 1.5848932e-5f);  // -96 dB
    EXPECT_FLOAT_EQ(gainTargetFor(0.8f), 1.0f);
    EXPECT_FLOAT_EQ(gainTargetFor(1.0f), 15.848932f);  // +24 dB
    EXPECT_LE(gainTargetFor(1.0f), kGainTargetLimit);
    EXPECT_EQ(crossMixFor(1.0f), 0.0f);
    EXPECT_EQ(crossMixFor(0.5f), 0.25f);
    EXPECT_EQ(crossMixFor(0.0f), 0.5f);
}

}  // namespace
}  // namespace ort::echoes
