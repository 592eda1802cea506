// Preset load, save and reset, and the morph on the audio the instance
// processes (44100 frames a second).
#include "tests/core/BankFixture.h"

namespace ort::test {
namespace {

using Morph = BankFixture;

constexpr int kSecond = 44100;

// Presets of the test effect: level i/15, tone 1 - i/15, time 0.5.
float presetLevel(int i) { return static_cast<float>(i) / 15.0f; }

TEST_F(Morph, PresetParameterPicksTruncatedFifteenthsAndReadsBack) {
    EXPECT_EQ(effect->getParameter(kPresetParam), 0.0f);
    effect->setParameter(kSpeedParam, 0.0f);
    effect->setParameter(kPresetParam, 1.0f);
    EXPECT_EQ(effect->getMorphPosition(), 0.0f);
    block(0);  // no audio: nothing moves
    EXPECT_EQ(effect->getMorphPosition(), 0.0f);
    block(1);  // no slide time: the next audio arrives
    EXPECT_EQ(level(), presetLevel(15));
    effect->setParameter(kPresetParam, 0.07f);  // trunc(1.05)
    block(1);
    EXPECT_EQ(level(), presetLevel(1));
    EXPECT_EQ(tone(), 1.0f - presetLevel(1));
    EXPECT_EQ(effect->getParameter(kPresetParam), 0.07f);
    EXPECT_EQ(effect->program(0).presetValue, 0.07f);
}

TEST_F(Morph, ThirtySecondsTakeThirtySecondsOfAudioWhateverTheBlockSize) {
    for (int frames : {32, 4096}) {
        SetUp();
        effect->setParameter(kSpeedParam, 1.0f);
        effect->setParameter(kPresetParam, 0.01f);  // preset 0: level 0 from 0.5
        play(29 * kSecond, frames);
        EXPECT_NEAR(level(), 0.5f / 30.0f, 1e-6f);
        play(kSecond - 64, frames);
        EXPECT_LT(effect->getMorphPosition(), 1.0f);
        play(64, frames);
        EXPECT_EQ(effect->getMorphPosition(), 1.0f);
        EXPECT_EQ(level(), 0.0f);
    }
}

TEST_F(Morph, ValuesFollowTheDocumentedBlend) {
    effect->setParameter(kSpeedParam, 1.0f / 30.0f);  // one second
    effect->setParameter(kPresetParam, 0.01f);
    block(kSecond / 4);
    const double position = 250.0 * (1.0 / (30.0 * static_cast<double>(1.0f / 30.0f) * 1000.0));
    EXPECT_EQ(level(), static_cast<float>(position * 0.0f + (1.0 - position) * 0.5f));
    EXPECT_EQ(tone(), static_cast<float>(position * 1.0f + (1.0 - position) * 0.5f));
    EXPECT_FLOAT_EQ(effect->getMorphPosition(), 0.25f);
}

// Audio time, not wall time: the clock standing still or racing ahead
// changes nothing; a second processed as fast as the machine can is half
// of a two-second morph.
TEST_F(Morph, TheClockDoesNotMoveTheMorph) {
    effect->setParameter(kSpeedParam, 2.0f / 30.0f);
    effect->setParameter(kPresetParam, 0.01f);
    advance(10000);
    block(0);
    EXPECT_EQ(effect->getMorphPosition(), 0.0f);
    MonoBank::library().clock.setSystem();
    play(kSecond, 512);
    EXPECT_FLOAT_EQ(effect->getMorphPosition(), 0.5f);
}

// A sequencer playing automation writes the preset's value every block.
TEST_F(Morph, ReSentOrRampingPresetValuesDoNotRestartTheMorph) {
    effect->setParameter(kSpeedParam, 1.0f / 30.0f);
    int blocks = 0;
    do {
        effect->setParameter(kPresetParam, 0.2f + static_cast<float>(blocks % 3) * 0.001f);  // preset 3
        block(512);
        ++blocks;
    } while (effect->getMorphPosition() < 1.0f && blocks < 200);
    // One second of 512-frame blocks: the block that passes 44100 frames.
    EXPECT_EQ(blocks, (kSecond + 511) / 512);
    EXPECT_EQ(level(), presetLevel(3));
    // The same value once more loads nothing; another preset loads.
    const int applied = effect->applyCount;
    effect->setParameter(kPresetParam, effect->getParameter(kPresetParam));
    EXPECT_EQ(effect->getMorphPosition(), 1.0f);
    EXPECT_EQ(effect->applyCount, applied);
    effect->setParameter(kPresetParam, 0.5f);
    EXPECT_EQ(effect->getMorphPosition(), 0.0f);
}

TEST_F(Morph, AnyOtherParameterStopsTheMorphWhereItIs) {
    effect->setParameter(kSpeedParam, 1.0f / 30.0f);
    effect->setParameter(kPresetParam, 0.01f);
    block(kSecond / 2);
    const float halfway = level();
    effect->setParameter(Layout::kTone, 0.3f);
    EXPECT_EQ(effect->getMorphPosition(), 1.0f);
    block(kSecond / 2);
    EXPECT_EQ(level(), halfway);
    EXPECT_EQ(tone(), 0.3f);
}

TEST_F(Morph, SpeedChangesDoNotStopTheMorph) {
    effect->setParameter(kSpeedParam, 1.0f / 30.0f);
    effect->setParameter(kPresetParam, 0.01f);
    block(kSecond / 2);
    effect->setParameter(kSpeedParam, 0.0f);
    EXPECT_FLOAT_EQ(effect->getMorphPosition(), 0.5f);
    block(1);
    EXPECT_EQ(level(), 0.0f);
}

TEST_F(Morph, AtTheEndTheSliderMovesToTheStepHoldingTheTargetWithoutBlending) {
    effect->setChainStep(2, 5);
    effect->setChainStep(6, 5);  // two steps hold preset 5: the last wins
    effect->setParameter(kSpeedParam, 0.0f);
    effect->setParameter(kPresetParam, 5.0f / 15.0f + 0.01f);
    const int appliedBefore = effect->applyCount;
    block(1);
    EXPECT_EQ(effect->getParameter(kSliderParam), 6.0f * (1.0f / 7.0f));  // step i sits at i x 1/7
    EXPECT_EQ(level(), presetLevel(5));
    EXPECT_EQ(effect->applyCount, appliedBefore + 1);  // only the morph's own values
}

TEST_F(Morph, LoadSpeedDecidesWhetherThePresetBringsItsSlideTime) {
    effect->setParameter(kSpeedParam, 0.5f);
    effect->setParameter(kPresetParam, 0.01f);
    EXPECT_EQ(effect->slideSpeed(), 0.5f);
    effect->setParameter(Layout::kLoadSpeed, 1.0f);
    effect->setParameter(kPresetParam, 0.02f);
    EXPECT_EQ(effect->slideSpeed(), 1.0f / 30.0f);
}

TEST_F(Morph, LoadTakesThePresetsSyncRecordsButKeepsTheSpeedRecord) {
    effect->setSyncCount(kSpeedParam, 7);
    effect->setSyncCount(Layout::kTime, 9);
    effect->setParameter(kPresetParam, 0.01f);
    EXPECT_EQ(effect->getSyncCount(kSpeedParam), 7);
    EXPECT_EQ(effect->getSyncCount(Layout::kTime), 1);
}

TEST_F(Morph, SaveStoresTheCurrentValuesAndResetRestoresTheInitialOnes) {
    effect->setParameter(Layout::kLevel, 0.125f);
    effect->setParameter(Layout::kTone, 0.75f);
    effect->setSyncCount(Layout::kTime, 3);
    effect->presetCommand(4, kPresetSave);
    const auto& saved = effect->program(0).presets[4];
    EXPECT_EQ(saved.origin, kOriginSaved);
    EXPECT_EQ(saved.level, 0.125f);
    EXPECT_EQ(saved.tone, 0.75f);
    EXPECT_EQ(saved.speed, effect->slideSpeed());
    EXPECT_EQ(saved.sync[Layout::kTime].count, 3);
    EXPECT_EQ(effect->livePreset(4).level, 0.125f);
    effect->presetCommand(4, kPresetReset);
    EXPECT_EQ(effect->program(0).presets[4].origin, kOriginInitial);
    EXPECT_EQ(effect->program(0).presets[4].level, presetLevel(4));
    effect->presetCommand(16, kPresetSave);  // no such preset: nothing happens
    effect->presetCommand(-1, kPresetLoad);
    EXPECT_EQ(effect->getMorphPosition(), 1.0f);
}

}  // namespace
}  // namespace ort::test
