// Where the filters sit: the lines the editor shows, the line count and the
// per-block random detuning, in both builds.
#include <gtest/gtest.h>

#include <algorithm>

#include "plugins/prism/CoefficientScale.h"
#include "tests/prism/EngineRunner.h"

namespace ort::prism {
namespace {

template <typename Build>
class FilterLayout : public ::testing::Test {
protected:
    EngineRunner<Build::kChannels> bank;
    FilterBankEngine<Build::kChannels>& e = bank.engine;
    void runBlock() { bank.run(std::vector<float>(16, 0.0f)); }
};
TYPED_TEST_SUITE(FilterLayout, Builds);

TYPED_TEST(FilterLayout, LinesRunFromLeftToRight) {
    this->e.setLineCount(23);
    this->e.setSpacingCurve(2.0f);
    this->e.setPositions(0.25f, 0.75f);
    this->e.setRedrawChance(1.0f);
    const uint32_t before = this->bank.random.currentState();
    this->runBlock();
    EXPECT_EQ(this->bank.random.currentState(), before);  // no depth, no draws
    ASSERT_EQ(this->e.lineCount(), 22);
    EXPECT_NEAR(this->e.linePosition(0), 0.25f, 1e-6f);
    EXPECT_NEAR(this->e.linePosition(21), 0.75f, 1e-6f);
    for (int i = 1; i < 22; ++i) EXPECT_GT(this->e.linePosition(i), this->e.linePosition(i - 1)) << i;
    EXPECT_EQ(this->e.linePosition(22), 0.0f);
    this->e.setLineCount(1000);
    EXPECT_EQ(this->e.lineCount(), 64);
    this->e.setLineCount(-7);
    EXPECT_EQ(this->e.lineCount(), 2);
}

// For each pair (stereo) or filter (mono): one chance draw, then a value
// draw when the chance hits.
TYPED_TEST(FilterLayout, FactorsDrawnFromTheLibraryGenerator) {
    this->e.setLineCount(4);
    this->e.setPositions(0.75f, 1.0f);
    this->e.setRandomDepth(1.0f);
    this->e.setRedrawChance(1.0f);
    Random expected = this->bank.random;
    this->runBlock();
    float first[4];
    for (int i = 0; i < 4; ++i) {
        ASSERT_LT(expected.next(), Random::kMax);
        const float m = (static_cast<float>(expected.next()) / 32767.0f - 0.5f) * 1.0f + 1.0f;
        const float target = coefficientAt(0.75f + 0.25f * lineShare(i, 4, 0.0f));
        first[i] = this->e.linePosition(i);
        EXPECT_EQ(first[i], positionOf(std::min(target * m, 1.8f))) << i;
    }
    EXPECT_EQ(this->bank.random.currentState(), expected.currentState());

    // No chance of a re-draw: the factors stay, though each block still
    // draws one chance per factor.
    this->e.setRedrawChance(0.0f);
    for (int block = 0; block < 3; ++block) this->runBlock();
    for (int i = 0; i < 3 * 4; ++i) expected.next();
    EXPECT_EQ(this->bank.random.currentState(), expected.currentState());
    // Detuning off and on again finds the same factors.
    this->e.setRandomDepth(0.0f);
    this->runBlock();
    EXPECT_NEAR(this->e.linePosition(0), 0.75f, 1e-6f);
    this->e.setRandomDepth(1.0f);
    this->runBlock();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(this->e.linePosition(i), first[i]) << i;
}

}  // namespace
}  // namespace ort::prism
