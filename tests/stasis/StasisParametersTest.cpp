// Names, display texts, labels, read-back rules, text conversions and steps.
#include "tests/stasis/StasisFixture.h"

namespace ort::stasis {
namespace {

TEST_F(StereoStasis, NamesIncludingTheUnnamedOnes) {
    EXPECT_EQ(name(kPreset), "preset");
    EXPECT_EQ(name(kWetDry), "wet/dry");
    EXPECT_EQ(name(kRanDur), "randur");
    EXPECT_EQ(name(kLoadSpeed), "load speed");
    for (VstInt32 i : {kCapture, kEditorTriggerA, kEditorTriggerB}) EXPECT_EQ(name(i), "");
}

// Gain maps 0..1 linearly onto -96..0 dB, so 0.5 gives -48. Texts are compared byte for byte,
// including the leading space that -48 carries and -96 does not.
TEST_F(StereoStasis, DisplayTextsAndLabels) {
    set(kGain, 0.0f);
    EXPECT_EQ(display(kGain), "-96");
    set(kGain, 0.5f);
    EXPECT_EQ(display(kGain), " -48");
    EXPECT_EQ(label(kGain), "dB");
    set(kPitch, 1.0f);
    // Pitch spans 72 half-tones as v·72 − 48, so 1.0 gives 24.00 and 0.0 gives -48.00.
    EXPECT_EQ(display(kPitch), "24.00");
    EXPECT_EQ(label(kPitch), "ht");
    set(kPitch, 0.0f);
    EXPECT_EQ(display(kPitch), "-48.00");
    set(kWetDry, 0.5f);
    EXPECT_EQ(display(kWetDry), " 50");
    set(kRanDur, 1.0f);
    // Random duration is k·(e^(5v) − 1) ms with k = 400/(e^5 − 1), so 1.0 lands exactly on 400.
    EXPECT_EQ(display(kRanDur), "400.0");
    set(kIntSlide, 0.5f);
    EXPECT_EQ(display(kIntSlide), "0.5000");
    EXPECT_EQ(label(kIntSlide), "%");
    set(kSpeedInt, 0.5f);
    // Slide time runs linearly over 0..30 s, so 0.5 gives 15.0.
    EXPECT_EQ(display(kSpeedInt), "15.0");
    EXPECT_EQ(label(kSpeedInt), "s");
    EXPECT_EQ(display(kLoadSpeed), "off");
    set(kLoadSpeed, 0.5f);
    EXPECT_EQ(display(kLoadSpeed), "on");
    // Positions in milliseconds of the 131072-sample buffer at 44100 Hz.
    set(kRight, 1.0f);
    // 131072 / 44100 · 1000 = 2972.15 ms, shown without decimals.
    EXPECT_EQ(display(kRight), "2972");
    EXPECT_EQ(label(kRight), "ms");
    // These show nothing: an empty text, never the caller's old buffer.
    for (VstInt32 i : {kPreset, kCenter, kDuration, kCapture, kEditorTriggerA, kEditorTriggerB})
        EXPECT_EQ(display(i), "") << i;
}

// getDisplayFor formats the value passed in, not the stored one. It appends the unit for the
// slider and the slide time but not for the voice count.
TEST_F(StereoStasis, EditorDisplayDiffersForSliderAndSlideTime) {
    char text[64];
    effect->getDisplayFor(kIntSlide, 0.25f, text);
    EXPECT_STREQ(text, "0.2500 %");
    effect->getDisplayFor(kSpeedInt, 0.5f, text);
    EXPECT_STREQ(text, "15.0 s");
    effect->getDisplayFor(kLoop, 1.0f, text);
    EXPECT_STREQ(text, " 32");
}

// The voice count is 2 + 30·v, truncated and made even, so 0 gives 2 and 1 gives 32. The display
// and the engine's count agree.
TEST_F(StereoStasis, LoopCountsEvenVoices) {
    set(kLoop, 0.0f);
    EXPECT_EQ(display(kLoop), "  2");
    set(kLoop, 1.0f);
    EXPECT_EQ(display(kLoop), " 32");
    EXPECT_EQ(effect->soundEngine().voiceCount(), 32);
    set(kLoop, 0.1f);  // trunc(5.0) = 5, made even
    EXPECT_EQ(display(kLoop), "  4");
    EXPECT_EQ(effect->soundEngine().voiceCount(), 4);
}

// Left is held at or below right, and right at or above left. Center is their midpoint and
// duration their distance.
TEST_F(StereoStasis, LeftAndRightLimitEachOther) {
    set(kRight, 0.5f);
    set(kLeft, 0.8f);
    EXPECT_EQ(get(kLeft), 0.5f);
    set(kLeft, 0.2f);
    set(kRight, 0.1f);
    EXPECT_EQ(get(kRight), 0.2f);
    // Right 0.1 is pulled up to left 0.2, so both ends meet at center 0.2 with duration 0.
    EXPECT_FLOAT_EQ(get(kCenter), 0.2f);
    EXPECT_EQ(get(kDuration), 0.0f);
    set(kRight, 0.6f);
    // Left 0.2 and right 0.6 give center (0.2 + 0.6)/2 = 0.4 and duration 0.6 − 0.2 = 0.4.
    EXPECT_FLOAT_EQ(get(kCenter), 0.4f);
    EXPECT_FLOAT_EQ(get(kDuration), 0.4f);
    // Center moves the segment; near an edge the segment is cut.
    set(kCenter, 0.9f);
    // Duration 0.4 around 0.9 puts left at 0.9 − 0.2 = 0.7, and right at 1.1, which is cut to 1.0.
    // Center keeps the written 0.9, not the midpoint 0.85 of the cut segment.
    EXPECT_FLOAT_EQ(get(kLeft), 0.7f);
    EXPECT_EQ(get(kRight), 1.0f);
    EXPECT_EQ(get(kCenter), 0.9f);
}

TEST_F(StereoStasis, ReadBackRules) {
    // "preset" reads back what was written, so a host playing automation
    // does not send it again every block.
    set(kPreset, 0.5f);
    EXPECT_EQ(get(kPreset), 0.5f);
    // The triggers read back what was written, so that a host playing
    // automation does not re-send a change every block.
    set(kEditorTriggerA, 1.0f);
    EXPECT_EQ(get(kEditorTriggerA), 1.0f);
    set(kLoadSpeed, 0.7f);
    // Load speed reads back as its switch state: 0.7 gives 1.
    EXPECT_EQ(get(kLoadSpeed), 1.0f);
    // Capture's threshold is strict: 0.6 turns it on, and 0.5 leaves it off.
    EXPECT_EQ(get(kCapture), 0.0f);
    set(kCapture, 0.6f);
    EXPECT_EQ(get(kCapture), 1.0f);
    set(kCapture, 0.5f);
    EXPECT_EQ(get(kCapture), 0.0f);
    set(kStereo, 0.3f);
    EXPECT_EQ(get(kStereo), 0.3f);
}

TEST_F(StereoStasis, TextToValueConversions) {
    EXPECT_EQ(effect->textToValue(kGain, "-96"), 0.0f);
    // Text after the number makes the conversion give 0, not the 87/96 of -9 dB.
    EXPECT_EQ(effect->textToValue(kGain, "-9 anything"), 0.0f);
    EXPECT_EQ(effect->textToValue(kGain, "-48"), 0.5f);
    EXPECT_EQ(effect->textToValue(kGain, "12"), 1.0f);  // clamped
    EXPECT_EQ(effect->textToValue(kLeft, "1000"), msFraction(1000.0f));
    // "0" half-tones gives (0 + 48)/72. The small added terms appear on both sides of the ratio,
    // and the test matches them exactly.
    EXPECT_EQ(effect->textToValue(kPitch, "0"), 48.00000001f / 72.00000001f);
    // Six voices invert 2 + 30·v as (6 − 2)/30 = 4/30.
    EXPECT_EQ(effect->textToValue(kLoop, "6"), 4.0f / 30.0f);
    EXPECT_EQ(effect->textToValue(kStereo, "50"), 0.5f);
    const float k = 400.0f / (std::exp(5.0f) - 1.0f);
    // This inverts the random-duration curve as v = ln((ms + k)/k)/5. For 8 ms, with k ≈ 2.71,
    // this is about 0.27.
    EXPECT_EQ(effect->textToValue(kRanDur, "8"), std::log((8.0f + k) / k) / 5.0f);
    EXPECT_EQ(effect->textToValue(kRanDur, "-3"), 0.0f);
}

TEST_F(StereoStasis, TextStepsMoveTheDisplayedNumber) {
    char text[32] = " -48 dB";
    // A fine step moves gain by 1 dB and keeps the unit after the number.
    effect->stepText(kGain, text, sizeof text, +1, false);
    EXPECT_STREQ(text, " -47 dB");
    effect->stepText(kGain, text, sizeof text, -1, true);
    // A coarse step from -47 moves 6 dB down, to -53.
    EXPECT_STREQ(text, " -53 dB");
    std::snprintf(text, sizeof text, "-96 dB");
    effect->stepText(kGain, text, sizeof text, -1, false);
    EXPECT_STREQ(text, "-96 dB");
    std::snprintf(text, sizeof text, "-92");
    effect->stepText(kGain, text, sizeof text, -1, true);
    // From -92 a coarse step would reach -98. It is clamped to -96, and the unit is added although
    // the input had none.
    EXPECT_STREQ(text, "-96 dB");
    std::snprintf(text, sizeof text, "   6");
    effect->stepText(kLoop, text, sizeof text, +1, true);
    // Leading spaces are dropped, and the voice count is written without padding.
    EXPECT_STREQ(text, "12");
    std::snprintf(text, sizeof text, "32");
    effect->stepText(kLoop, text, sizeof text, +1, false);
    EXPECT_STREQ(text, "32");
    std::snprintf(text, sizeof text, "23.95");
    effect->stepText(kPitch, text, sizeof text, +1, false);
    // Stepping past the top clamps to 24 and writes six decimals, not the display's two.
    EXPECT_STREQ(text, "24.000000");
    std::snprintf(text, sizeof text, "2970");
    effect->stepText(kRight, text, sizeof text, +1, true);
    EXPECT_STREQ(text, "2972.154297");  // the buffer's length in ms
    std::snprintf(text, sizeof text, "5");
    effect->stepText(kRanDur, text, sizeof text, -1, true);
    // A coarse step down from 5 ms ends at the floor of 0.
    EXPECT_STREQ(text, "0.000000");
}

TEST_F(StereoStasis, DefaultsForAControlReset) {
    EXPECT_EQ(effect->getParameterDefault(kWetDry), 1.0f);
    EXPECT_EQ(effect->getParameterDefault(kGain), 1.0f);
    // Positions default to 10 ms and 1000 ms of the buffer. The loop default 4/30 is six voices.
    EXPECT_EQ(effect->getParameterDefault(kLeft), msFraction(10.0f));
    EXPECT_EQ(effect->getParameterDefault(kRight), msFraction(1000.0f));
    EXPECT_EQ(effect->getParameterDefault(kLoop), 4.0f / 30.0f);
    EXPECT_EQ(effect->getParameterDefault(kStereo), 1.0f);
    EXPECT_EQ(effect->getParameterDefault(kOffset), 0.0f);
    EXPECT_EQ(effect->getParameterDefault(kSpeedInt), 0.0f);
    EXPECT_EQ(effect->getParameterDefault(kPreset), 0.0f);
}

TEST_F(StereoStasis, QuantisingRightOnTheTempoGrid) {
    // 120 bpm in 4/4: a bar is 2000 ms. 1400 ms is shorter; "./1", "1/1"
    // and "./2" are too long, so the result is "T/1", 1333 ms.
    const float v = effect->quantiseSync(kRight, msFraction(1400.0f));
    EXPECT_EQ(effect->getSyncNote(kRight), 4);
    EXPECT_EQ(effect->getSyncCount(kRight), 1);
    EXPECT_EQ(v, effect->textToValue(kRight, "1333"));
    // The snapped note is stored in the current program's sync record as well as in the effect.
    EXPECT_EQ(effect->currentProgram().sync[kRight].note, 4);
}

TEST_F(StereoStasis, SynchronisedRightFollowsTheTempo) {
    set(kLeft, 0.0f);
    effect->setSyncNote(kRight, 8);  // a quarter: 500 ms at 120 bpm
    effect->setSyncCount(kRight, 1);
    effect->setSyncOn(kRight, true);
    EXPECT_EQ(get(kRight), msFraction(500.0f));
    EXPECT_EQ(display(kRight), "1/4");
    EXPECT_EQ(label(kRight), "");
    set(kRight, 0.9f);  // snapped onto the grid: 2 bars = 4000 ms is too long
    EXPECT_EQ(effect->getSyncNote(kRight), 0);
    EXPECT_EQ(effect->getSyncCount(kRight), 1);
    EXPECT_EQ(get(kRight), effect->textToValue(kRight, "2000"));
    effect->setSyncOn(kRight, false);
    EXPECT_EQ(display(kRight), "2000");
}

TEST_F(StereoStasis, SynchronisedSlideTime) {
    effect->setSyncNote(kSpeedInt, 0);
    effect->setSyncCount(kSpeedInt, 3);
    effect->setSyncOn(kSpeedInt, true);
    EXPECT_FLOAT_EQ(effect->slideSpeed(), 6.0f / 30.0f);  // 3 bars of 2 s
    EXPECT_EQ(display(kSpeedInt), "3 bar");
    set(kSpeedInt, 0.5f);  // 15 s: 7 bars, 14 s
    EXPECT_EQ(effect->getSyncCount(kSpeedInt), 7);
    EXPECT_FLOAT_EQ(effect->slideSpeed(), 14.0f / 30.0f);
}

TEST_F(MonoStasis, IncomingValuesOutsideTheRangeAreClamped) {
    set(kGain, 5.0f);
    // Values above 1 are clamped to 1, and NaN becomes 0.
    EXPECT_EQ(get(kGain), 1.0f);
    set(kPitch, std::nanf(""));
    EXPECT_EQ(get(kPitch), 0.0f);
    set(kPreset, 40.0f);
    // 40 is clamped to 1, which selects preset 1·15 = 15, and the morph toward it starts at
    // position 0.
    EXPECT_EQ(effect->getMorphPosition(), 0.0f);  // a morph to preset 15 started
}

}  // namespace
}  // namespace ort::stasis
