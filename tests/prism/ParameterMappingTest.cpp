#include <gtest/gtest.h>

#include <limits>

#include "plugins/prism/CoefficientScale.h"
#include "plugins/prism/ParameterMapping.h"
#include "plugins/prism/ResonanceScaling.h"

namespace ort::prism {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ParameterMapping, LineCountIsEvenFromTwoToSixtyFour) {
    EXPECT_EQ(lineCount(0.0f), 2);
    EXPECT_EQ(lineCount(1.0f), 64);
    EXPECT_EQ(lineCount(21.0f / 62.0f), 22);  // 23 lines round down to even
    EXPECT_EQ(lineCount(kNaN), 2);
    EXPECT_EQ(lineCount(7.0f), 64);
    // The presets store "22": (22 - 2)/62 comes back as 22 lines in float
    // arithmetic; evaluated in double the same text would give 20.
    const float v = 20.0f / 62.0f;
    EXPECT_EQ(lineCount(v), 22);
    EXPECT_EQ(2 * (static_cast<int>(2.0 + 62.0 * static_cast<double>(v)) / 2), 20);
}

TEST(ParameterMapping, ModeThresholdsAndScaleEnds) {
    EXPECT_EQ(modeValue(0.32f), 0.0f);
    EXPECT_EQ(modeValue(0.33f), 0.5f);
    EXPECT_EQ(modeValue(0.65f), 0.5f);
    EXPECT_EQ(modeValue(0.66f), 1.0f);
    EXPECT_EQ(frequencyHz(1.0f), 15000.0f);
    EXPECT_EQ(frequencyHz(0.0f), 58.59375f);
    EXPECT_EQ(randomAmount(0.0f), 0.0f);
    EXPECT_EQ(randomAmount(1.0f), 1.0f);
    EXPECT_EQ(dampingFor(1.0f), 1e-5f);
    EXPECT_NEAR(dampingFor(0.0f), 0.1f, 1e-7f);
    EXPECT_EQ(inputScalingFor(1.0f, 64), 0.9f * 0.001f);
    EXPECT_NEAR(inputScalingFor(0.0f, 2), 0.9f, 1e-6f);
}

TEST(CoefficientScale, LimitsAndSpacing) {
    EXPECT_EQ(coefficientAt(1.5f), 1.8f);
    EXPECT_EQ(coefficientAt(kNaN), 0.0f);
    EXPECT_EQ(positionOf(1.8f / 256.0f), 0.0f);
    EXPECT_EQ(positionOf(0.0f), 0.0f);
    EXPECT_EQ(positionOf(2.7f), 1.0f);
    // k = 0 stands in for 0.01 instead of dividing zero by zero.
    EXPECT_EQ(lineShare(7, 22, 0.0f), lineShare(7, 22, 0.01f));
    EXPECT_NEAR(lineShare(7, 22, 0.0f), 7.0f / 21.0f, 0.002f);
    // Positive k crowds the lines toward the low end, negative toward the top.
    const auto firstGap = [](float k) { return lineShare(1, 22, k) - lineShare(0, 22, k); };
    const auto lastGap = [](float k) { return lineShare(21, 22, k) - lineShare(20, 22, k); };
    EXPECT_LT(firstGap(4.0f), lastGap(4.0f));
    EXPECT_GT(firstGap(-4.0f), lastGap(-4.0f));
}

}  // namespace
}  // namespace ort::prism
