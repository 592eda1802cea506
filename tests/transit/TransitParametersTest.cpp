// Names, display texts, labels, the editor's displays, text conversions,
// steps, read-back rules and defaults.
#include <cmath>
#include <cstdio>

#include "tests/transit/TransitFixture.h"

namespace ort::transit {
namespace {

// Linux hosts read UTF-8; the Windows builds carry the single byte 0xB0.
const char* const kDegree = "\xC2\xB0";

TEST_F(StereoTransit, NamesWithTheirBlanks) {
    const char* const expected[] = {"preset",   " SuperS ", "InterSpd", "wet/dry",  " Volume ",
                                    "amp var ", "mov var ", "time    ", "circ amp", "circ fre",
                                    "X pos   ", "Y pos   ", "separation", "dephasage", "load speed"};
    // Names are padded with blanks to eight characters, except the three longer ones.
    for (VstInt32 i = 0; i < 15; ++i) EXPECT_EQ(name(i), expected[i]) << i;
    // Index 15 lies past the fifteen stereo parameters.
    EXPECT_EQ(name(15), "untouched");
}

TEST_F(MonoTransit, MonoNamesStopAtLoadSpeed) {
    EXPECT_EQ(name(kYPos), "Y pos   ");
    EXPECT_EQ(name(12), "load speed");
    EXPECT_EQ(name(13), "untouched");
    set(12, 0.7f);
    EXPECT_EQ(get(12), 1.0f);
    EXPECT_EQ(display(12), "on");
}

// Volume spans 108 dB up from -96, so 0.5 gives -96 + 54 = -42; dephasage spans -180 to 180, so
// 0.75 gives 90; X pos and separation span -1 to 1.
TEST_F(StereoTransit, DisplayTextsAndLabels) {
    struct Case {
        VstInt32 index;
        float v;
        const char* text;
        const char* label;
    };
    // Circ fre at 0.75 is x = 2 in the formula below: a(e^2 - 1) = 1.866 * 6.389, which is 11.9
    // Hz.
    const Case cases[] = {
        {kVolume, 0.0f, "-96", "dB"},        {kVolume, 1.0f, "  12", "dB"},  {kVolume, 0.5f, " -42", "dB"},
        {kCircFre, 0.0f, "-100.0", "Hz"},    {kCircFre, 0.5f, "  0.0", "Hz"}, {kCircFre, 0.75f, " 11.9", "Hz"},
        {kCircFre, 1.0f, "100.0", "Hz"},     {kDephasage, 0.0f, "-180", kDegree},
        {kDephasage, 0.75f, " 90", kDegree}, {kTime, 1.0f, " 10.0", "s"}, {kInterSpd, 0.5f, "15.0", "s"},
        {kWetDry, 0.5f, "   50", "%"},      {kXPos, 0.0f, "-1.00", ""},      {kSeparation, 0.75f, " 0.50", ""},
        {kSuperS, 0.25f, "0.2500", "%"},    {TransitStereoVST::kLoadSpeed, 0.4f, "off", ""},
    };
    for (const Case& c : cases) {
        set(c.index, c.v);
        EXPECT_EQ(display(c.index), c.text) << c.index << " at " << c.v;
        EXPECT_EQ(label(c.index), c.label) << c.index;
    }
    // The preset shows the host an empty text; the editor sees 1..16.
    EXPECT_EQ(display(kPreset), "");
    EXPECT_EQ(label(kPreset), "");
    char text[64];
    // getDisplayFor formats a given value without setting it; the preset shows 1 to 16 there, and
    // SuperS gets its label appended.
    effect->getDisplayFor(kPreset, 1.0f, text);
    EXPECT_STREQ(text, "16");
    effect->getDisplayFor(kPreset, 0.0f, text);
    EXPECT_STREQ(text, " 1");
    effect->getDisplayFor(kSuperS, 0.25f, text);
    EXPECT_STREQ(text, "0.2500 %");
    // NaN shows as the floor, and 7, beyond the range, shows as the top, 100.0.
    effect->getDisplayFor(kVolume, std::nanf(""), text);
    EXPECT_STREQ(text, "-96");
    effect->getDisplayFor(kCircFre, 7.0f, text);
    EXPECT_STREQ(text, "100.0");
}

TEST_F(StereoTransit, OrbitFrequencyAndItsInverse) {
    // a = 100 / (e^4 - 1); v = (ln((|f| + a) / a) * sign(f) + 4) / 8
    const double a = 100.0 / (std::exp(4.0) - 1.0);
    for (double hz : {1.0, 6.0, 50.0, -0.07, -2.0}) {
        const double x = std::log((std::fabs(hz) + a) / a) * (hz < 0 ? -1.0 : 1.0);
        char text[32];
        std::snprintf(text, sizeof text, "%g", hz);
        EXPECT_NEAR(parse(kCircFre, text), (x + 4.0) / 8.0, 1e-7) << hz;
    }
    EXPECT_NEAR(parse(kCircFre, "100"), 1.0f, 1e-7);
    EXPECT_NEAR(parse(kCircFre, "-100"), 0.0f, 1e-7);
    EXPECT_EQ(parse(kCircFre, "500"), 1.0f);  // beyond the range: limited
    set(kCircFre, parse(kCircFre, "-2"));
    EXPECT_EQ(display(kCircFre), " -2.0");
}

TEST_F(StereoTransit, TextToValueConversions) {
    EXPECT_EQ(parse(kVolume, "-\xC2\xB0"), 0.0f);  // "-" and the degree sign: the floor
    EXPECT_EQ(parse(kVolume, "-96"), 0.0f);
    // Volume text t maps to (t + 96) / 108, so -9 gives 87/108 and 0 gives 96/108; any text past a
    // parameter's range is limited to 0 or 1.
    EXPECT_FLOAT_EQ(parse(kVolume, "-9"), 87.0f / 108.0f);  // only "-" with the degree sign is the floor
    EXPECT_FLOAT_EQ(parse(kVolume, "0"), 96.0f / 108.0f);
    EXPECT_EQ(parse(kVolume, "40"), 1.0f);
    EXPECT_EQ(parse(kTime, "25"), 1.0f);
    EXPECT_EQ(parse(kTime, "-3"), 0.0f);
    EXPECT_EQ(parse(kInterSpd, "15"), 0.5f);
    // X pos and dephasage invert their displays: (0.5 + 1) / 2 = 0.75 and (90 + 180) / 360 = 0.75.
    EXPECT_EQ(parse(kXPos, "0.5"), 0.75f);
    EXPECT_EQ(parse(kDephasage, "90"), 0.75f);
    EXPECT_EQ(parse(kWetDry, "150"), 1.0f);
}

TEST_F(StereoTransit, TextStepsWithTheirLimits) {
    // stepText rewrites the text in place, in %f form, within the buffer size it is given.
    const auto step = [&](VstInt32 index, const char* from, int direction, bool command) {
        char text[32];
        std::snprintf(text, sizeof text, "%s", from);
        effect->stepText(index, text, sizeof text, direction, command);
        return std::string(text);
    };
    // dephasage: the command modifier makes the step finer.
    EXPECT_EQ(step(kDephasage, "175", +1, true), "176.000000");
    EXPECT_EQ(step(kDephasage, "175", +1, false), "180.000000");
    EXPECT_EQ(step(kVolume, "-90", -1, false), "-91.000000");
    // Volume holds at its -96 floor; a command step up from the floor text reaches -90, 6 dB above
    // it, and circ fre stops at 100.
    EXPECT_EQ(step(kVolume, "-96", -1, false), "-96.000000");
    EXPECT_EQ(step(kVolume, "-\xC2\xB0", +1, true), "-90.000000");
    EXPECT_EQ(step(kCircFre, "99.5", +1, true), "100.000000");
}

TEST_F(StereoTransit, ReadBackRulesAndHostileValues) {
    // "preset" reads back what was written, so a host playing automation
    // does not send it again every block.
    set(kPreset, 0.5f);
    EXPECT_EQ(get(kPreset), 0.5f);
    set(kVolume, 5.0f);
    // Writes beyond 1, NaN or below 0 are brought into 0..1, and the unknown indices 99 and -1
    // read 0.
    EXPECT_EQ(get(kVolume), 1.0f);
    set(kCircAmp, std::nanf(""));
    EXPECT_EQ(get(kCircAmp), 0.0f);
    set(kAmpVar, -1.0f);
    EXPECT_EQ(get(kAmpVar), 0.0f);
    set(99, 0.5f);
    EXPECT_EQ(get(99), 0.0f);
    EXPECT_EQ(get(-1), 0.0f);
}

TEST_F(StereoTransit, DefaultsOfANewProgram) {
    EXPECT_EQ(effect->getParameterDefault(kWetDry), 1.0f);
    // 0.888889 is 96/108, the 0 dB point, and 0.553646 is 1 Hz under the circ fre mapping.
    EXPECT_FLOAT_EQ(effect->getParameterDefault(kVolume), 0.888889f);
    EXPECT_EQ(effect->getParameterDefault(kTime), 0.1f);
    EXPECT_NEAR(effect->getParameterDefault(kCircFre), 0.553646f, 2e-6);
    for (VstInt32 i : {kAmpVar, kMovVar, kXPos, kYPos, kSeparation, kDephasage})
        EXPECT_EQ(effect->getParameterDefault(i), 0.5f) << i;
    for (VstInt32 i : {VstInt32{kPreset}, VstInt32{kSuperS}, VstInt32{kInterSpd}, VstInt32{kCircAmp}, TransitStereoVST::kLoadSpeed})
        EXPECT_EQ(effect->getParameterDefault(i), 0.0f) << i;
    // A new effect's live values equal these defaults for the four parameters checked.
    for (VstInt32 i : {kVolume, kTime, kCircFre, kXPos}) EXPECT_EQ(get(i), effect->getParameterDefault(i)) << i;
}

}  // namespace
}  // namespace ort::transit
