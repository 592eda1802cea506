// Names, display texts, labels, read-back rules, text conversions, steps and
// defaults of the 17 parameters.
#include <cmath>
#include <cstdio>

#include "tests/echoes/EchoesFixture.h"

namespace ort::echoes {
namespace {

// Displays are fixed-width texts. Gain runs from −96 to +24 dB. Both slide times run from 0 to 30
// s, so 0.5 shows 15.0. First and last reach 5944 ms at the top.
TEST_F(StereoEchoes, NamesDisplaysAndLabels) {
    const char* names[kParameterCount] = {"preset",  "intslide", "speedint", "wet/dry",  "gain",   "first",
                                          "last",    "center",   "width",    "nr of del", "amp dis", "del dis",
                                          "ran del", "var rate", "feedback", "stereo",    "load speed"};
    const char* labels[kParameterCount] = {"", "%", "s", "%", "dB", "ms", "ms", "", "", "", "", "", "ms", "ms",
                                           "%", "%", ""};
    for (VstInt32 i = 0; i < kParameterCount; ++i) {
        char text[64] = "";
        effect->getParameterName(i, text);
        EXPECT_STREQ(text, names[i]);
        EXPECT_EQ(label(i), labels[i]) << i;
    }
    set(kGain, 0.0f);
    EXPECT_EQ(display(kGain), "-96");
    set(kGain, 1.0f);
    EXPECT_EQ(display(kGain), "  24");
    set(kIntSlide, 0.5f);
    EXPECT_EQ(display(kIntSlide), "15.0");
    set(kSpeedInt, 0.5f);
    EXPECT_EQ(display(kSpeedInt), "15.0");
    set(kFirst, 1.0f);
    EXPECT_EQ(display(kFirst), "5944");
    set(kRanDel, 1.0f);
    EXPECT_EQ(display(kRanDel), "1000.0");
    set(kVarRate, 0.5f);  // 1000 (e^2 - 1) / (e^4 - 1)
    EXPECT_EQ(display(kVarRate), "119.2");
    set(kWetDry, 0.5f);
    EXPECT_EQ(display(kWetDry), " 50");
    // Both distribution ratios show 0.500, 1.000 and 2.000 at the bottom, middle and top, the same
    // values distributionRatio gives.
    for (VstInt32 i : {kAmpDis, kDelDis}) {
        set(i, 0.5f);
        EXPECT_EQ(display(i), "1.000");
        set(i, 1.0f);
        EXPECT_EQ(display(i), "2.000");
        set(i, 0.0f);
        EXPECT_EQ(display(i), "0.500");
    }
    // Nothing a host shows: an empty text.
    for (VstInt32 i : {kPreset, kCenter, kWidth}) EXPECT_EQ(display(i), "") << i;
}

// Each shown count is the engine's tap count. For example, 0.1 gives 2 + 12.6 = 14.6, which is
// brought down to 14.
TEST_F(StereoEchoes, TapCountsAndEqualAmplitudes) {
    const struct {
        float v;
        const char* text;
        int taps;
    } counts[] = {{0.0f, "  2", 2}, {1.0f, "128", 128}, {0.5f, " 64", 64}, {0.1f, " 14", 14}};
    for (const auto& c : counts) {
        set(kNrOfDel, c.v);
        EXPECT_EQ(display(kNrOfDel), c.text);
        EXPECT_EQ(effect->echoEngine().tapCount(), c.taps);
    }
    set(kAmpDis, 0.5f);
    float fractions[128], amplitudes[128];
    ASSERT_EQ(effect->getTapDisplay(fractions, amplitudes, 128), 14);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(amplitudes[i], 0.8f) << i;
}

TEST_F(StereoEchoes, ReadBackRules) {
    // "preset" reads back what was written, so a host playing automation
    // does not send it again every block.
    set(kPreset, 0.5f);
    EXPECT_EQ(get(kPreset), 0.5f);
    set(kLoadSpeed, 0.49f);
    EXPECT_EQ(get(kLoadSpeed), 0.0f);
    EXPECT_EQ(display(kLoadSpeed), "off");
    set(kLoadSpeed, 0.5f);
    EXPECT_EQ(get(kLoadSpeed), 1.0f);
    EXPECT_EQ(display(kLoadSpeed), "on");
    set(kRanDel, 0.0009f);
    EXPECT_EQ(get(kRanDel), 0.0f);
    EXPECT_EQ(effect->currentProgram().ranDel, 0.0f);
    set(kRanDel, 0.001f);
    EXPECT_EQ(get(kRanDel), 0.001f);
    set(kFeedback, 0.3f);
    EXPECT_EQ(get(kFeedback), 0.3f);
    // Hostile values: limited to 0..1, NaN as 0; unknown indices ignored.
    set(kGain, 7.0f);
    EXPECT_EQ(get(kGain), 1.0f);
    set(kStereo, std::nanf(""));
    EXPECT_EQ(get(kStereo), 0.0f);
    set(kLast, -3.0f);
    EXPECT_EQ(get(kLast), 0.0f);
    set(17, 0.5f);
    set(-1, 0.5f);
    EXPECT_EQ(get(17), 0.0f);
    EXPECT_EQ(get(-1), 0.0f);
}

TEST_F(StereoEchoes, TextConversionsInvertTheDisplays) {
    // Parsing inverts the display maps and clamps the result. 9000 ms is past the 5944.3 ms top,
    // so it gives 1. A count of 14 becomes (14 − 2)/126. Counts under 2 and ratios under 0.5 go to
    // 0, and the gain text "-*" gives the bottom.
    EXPECT_EQ(parse(kFirst, "583"), 583.0f / 5944.3f);
    EXPECT_EQ(parse(kLast, "9000"), 1.0f);
    EXPECT_EQ(parse(kNrOfDel, "14"), 12.0f / 126.0f);
    EXPECT_EQ(parse(kNrOfDel, "1"), 0.0f);
    EXPECT_EQ(parse(kAmpDis, "1"), 0.5f);
    EXPECT_EQ(parse(kDelDis, "0"), 0.0f);
    EXPECT_EQ(parse(kGain, "-48"), 0.4f);
    EXPECT_EQ(parse(kGain, "-*"), 0.0f);
    EXPECT_EQ(parse(kGain, "30"), 1.0f);
    EXPECT_EQ(parse(kWetDry, "50"), 0.5f);
    EXPECT_EQ(parse(kRanDel, "1000"), 1.0f);
    EXPECT_EQ(parse(kRanDel, "-5"), 0.0f);
    EXPECT_EQ(parse(kVarRate, "5000"), 1.0f);
    // The random-deviation text inverts ms = 1000·(e^(7v) − 1)/(e^7 − 1).
    EXPECT_FLOAT_EQ(parse(kRanDel, "96.1"), static_cast<float>(std::log(1.0 + 0.0961 * (std::exp(7.0) - 1.0)) / 7.0));
    // Every number a display shows reads back to a value showing it again.
    const struct {
        VstInt32 index;
        const char* text;
    } shown[] = {{kAmpDis, "0.829"}, {kAmpDis, "1.198"}, {kDelDis, "0.888"}, {kDelDis, "1.557"},
                 {kRanDel, " 96.1"}, {kRanDel, "  0.6"}, {kVarRate, " 11.0"}, {kFirst, "4838"}};
    // Each listed text is already rounded the way a display prints it. So parsing it, setting the
    // result and displaying again must land on the same rounded digits.
    for (const auto& s : shown) {
        set(s.index, parse(s.index, s.text));
        EXPECT_EQ(display(s.index), s.text);
    }
}

// stepText moves the number in the text up or down by a fine or coarse step, clamps it to the
// parameter's limits and rewrites it. Most results come back in %f form. Gain and slide time keep
// their unit, and tap counts move in whole pairs.
TEST_F(StereoEchoes, TextStepsWithinTheirLimits) {
    const struct {
        VstInt32 index;
        const char* before;
        int direction;
        bool coarse;
        const char* after;
    } steps[] = {
        {kFirst, "5900", +1, true, "5944.299805"}, {kLast, "200", -1, false, "199.000000"},
        {kNrOfDel, " 14", +1, false, "16"},        {kNrOfDel, "4", -1, true, "2"},
        {kAmpDis, "1.995", +1, true, "2.000000"},  {kDelDis, "0.500", -1, false, "0.500000"},
        {kRanDel, "0.0", +1, false, "0.100000"},   {kVarRate, "1000", +1, true, "1010.000000"},
        {kGain, "  24 dB", +1, false, "  24 dB"},  {kGain, " -92", -1, true, "-96 dB"},
        {kSpeedInt, "29.5", +1, true, "30.0 s"},   {kFeedback, " 95", +1, true, "100.000000"},
    };
    for (const auto& s : steps) {
        char text[32];
        std::snprintf(text, sizeof text, "%s", s.before);
        effect->stepText(s.index, text, sizeof text, s.direction, s.coarse);
        EXPECT_STREQ(text, s.after) << s.index << " from " << s.before;
    }
}

TEST_F(StereoEchoes, DefaultsAreTheFirstBuiltInPreset) {
    const Program& p = effect->program(0);
    // Wet/dry defaults to fully wet and center to 0, not to the preset's values. Last defaults to
    // last − first, because the parameter is a span while the program stores it absolute.
    EXPECT_EQ(effect->getParameterDefault(kWetDry), 1.0f);
    EXPECT_EQ(effect->getParameterDefault(kGain), p.gain);
    EXPECT_EQ(effect->getParameterDefault(kFirst), p.first);
    EXPECT_EQ(effect->getParameterDefault(kLast), p.last - p.first);
    EXPECT_EQ(effect->getParameterDefault(kNrOfDel), p.nrOfDel);
    EXPECT_EQ(effect->getParameterDefault(kAmpDis), p.ampDis);
    EXPECT_EQ(effect->getParameterDefault(kVarRate), p.varRate);
    EXPECT_EQ(effect->getParameterDefault(kStereo), p.stereo);
    EXPECT_EQ(effect->getParameterDefault(kCenter), 0.0f);
}

}  // namespace
}  // namespace ort::echoes
