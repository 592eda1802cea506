// The interpolation slider over the chain of eight steps.
#include "tests/core/BankFixture.h"

namespace ort::test {
namespace {

using ChainSlider = BankFixture;

// The level the tests expect preset i to hold: 0 for preset 0 up to 1 for preset 15.
float presetLevel(int i) { return static_cast<float>(i) / 15.0f; }
// Chain step i sits at i x 1/7.
float step(int i) { return static_cast<float>(i) * (1.0f / 7.0f); }

TEST_F(ChainSlider, HalfwayBetweenTwoStepsBlendsTheirPresets) {
    // Steps hold presets 0..7; 1.5/7 lies halfway between steps 1 and 2.
    effect->setParameter(kSliderParam, 1.5f / 7.0f);
    const float s = 1.5f / 7.0f;
    // t is the weight of step 1. Here t = (2/7 - 1.5/7) / (1/7) = 0.5, so the level is (1/15 +
    // 2/15) / 2 = 1.5/15.
    const float t = (step(2) - s) / (step(2) - step(1));
    EXPECT_EQ(level(), t * presetLevel(1) + (1.0f - t) * presetLevel(2));
    EXPECT_NEAR(level(), 1.5f / 15.0f, 1e-6f);
}

TEST_F(ChainSlider, AtTheTopTheHighestOccupiedStepWins) {
    effect->setParameter(kSliderParam, 1.0f);
    EXPECT_EQ(level(), presetLevel(7));
    effect->setChainStep(7, -1);
    effect->setChainStep(6, -1);
    effect->setParameter(kSliderParam, 1.0f);
    // With steps 6 and 7 emptied, the top of the slider lands on step 5, which holds preset 5.
    EXPECT_EQ(level(), presetLevel(5));
}

TEST_F(ChainSlider, EmptyStepsAreSkipped) {
    effect->setChainStep(2, -1);
    effect->setChainStep(3, 12);
    // Between step 1 (preset 1) and step 3 (preset 12), a quarter of the way.
    const float s = 1.5f / 7.0f;
    effect->setParameter(kSliderParam, s);
    // t = (3/7 - 1.5/7) / (2/7) = 0.75 goes to step 1, and 0.25 to step 3's preset 12.
    const float t = (step(3) - s) / (step(3) - step(1));
    EXPECT_EQ(level(), t * presetLevel(1) + (1.0f - t) * presetLevel(12));
}

TEST_F(ChainSlider, OneSidedChainUsesTheNearestOccupiedStep) {
    for (int i = 0; i < 8; ++i) effect->setChainStep(i, -1);
    effect->setChainStep(5, 9);
    effect->setParameter(kSliderParam, 0.1f);  // nothing below
    EXPECT_EQ(level(), presetLevel(9));
    // Level is reset to 0 so the check above the slider shows preset 9 was applied again, not left
    // over.
    effect->setParameter(Layout::kLevel, 0.0f);
    effect->setParameter(kSliderParam, 0.95f);  // nothing above
    EXPECT_EQ(level(), presetLevel(9));
}

TEST_F(ChainSlider, AllStepsEmptyChangesNothing) {
    for (int i = 0; i < 8; ++i) effect->setChainStep(i, -1);
    const int applied = effect->applyCount;
    for (float s : {0.0f, 0.3f, 1.0f}) effect->setParameter(kSliderParam, s);
    EXPECT_EQ(effect->applyCount, applied);
    // Nothing is applied. The level keeps its initial 0.5, and the slider reads back the last
    // value set, 1.0.
    EXPECT_EQ(level(), 0.5f);
    EXPECT_EQ(effect->getParameter(kSliderParam), 1.0f);
}

TEST_F(ChainSlider, SyncRecordOfTheLoopParameterFollowsTheNearerStep) {
    effect->presetCommand(1, kPresetLoad);  // morph never stepped: records only
    // const_cast lets the test edit preset 1's record in place.
    auto& p = const_cast<MonoBank::Preset&>(effect->livePreset(1));
    p.sync[Layout::kTime].count = 11;
    effect->setParameter(kSliderParam, 1.2f / 7.0f);  // t = 0.8: nearer step 1
    EXPECT_EQ(effect->getSyncCount(Layout::kTime), 11);
    effect->setParameter(kSliderParam, 1.8f / 7.0f);  // t = 0.2: step 2
    // The sync record is not blended; it is taken whole from the step with the larger weight.
    EXPECT_EQ(effect->getSyncCount(Layout::kTime), 1);
}

TEST_F(ChainSlider, ChainStepsTravelWithTheProgram) {
    effect->setChainStep(0, 15);
    effect->setProgram(1);
    EXPECT_EQ(effect->program(0).chain[0], 15);
    // Chains belong to programs. Program 0 keeps 15, while program 1's step 0 shows 0.
    EXPECT_EQ(effect->chainStep(0), 0);
    effect->setChainStep(0, 14);
    effect->setProgram(0);
    // Switching back brings 15 back, and the 14 entered meanwhile stays in program 1.
    EXPECT_EQ(effect->chainStep(0), 15);
    EXPECT_EQ(effect->program(1).chain[0], 14);
}

}  // namespace
}  // namespace ort::test
