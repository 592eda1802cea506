// Names, display texts, labels, read-back rules, text conversions, steps,
// defaults and the slide speed's tempo grid.
#include <cmath>
#include <limits>

#include "plugins/prism/ParameterMapping.h"
#include "tests/prism/PrismFixture.h"

namespace ort::prism {
namespace {

// The arrays are indexed by parameter number, and that order fixes each index: 5 and 6 are left
// and right, 12 is loop, 14 is mode, 16 is load speed.
TEST_F(StereoPrism, NamesAndLabels) {
    const char* names[kParameterCount] = {"preset", "intslide",  "speedint", "gain",   "wet/dry", "left",
                                          "right",  "center",    "width",    "fr dis", "ran fr",  "ran amp",
                                          "loop",   "resonance", "mode",     "stereo", "load speed"};
    const char* labels[kParameterCount] = {"",   "%", "s", "dB", "%", "Hz", "Hz", "", "",
                                           "%",  "",  "",  "",   "",  "",   "%",  ""};
    for (VstInt32 i = 0; i < kParameterCount; ++i) {
        EXPECT_EQ(name(i), names[i]) << i;
        EXPECT_EQ(label(i), labels[i]) << i;
    }
    // One past the last index gets no name or display text of its own.
    EXPECT_EQ(name(kParameterCount), "untouched");
    EXPECT_EQ(display(kParameterCount), "untouched");
    // Preset, center and width show an empty display text.
    for (VstInt32 i : {0, 7, 8}) EXPECT_EQ(display(i), "") << i;
}

// Each row pairs a stored value with the exact text getDisplayFor writes, padding included. Gain
// maps 0..1 to -96..24 dB, so 0.8 gives -96 + 96 = 0. Frequency gives 15000 Hz at 1 and 15000/256
// = 58.59 Hz at 0, shown as 59.
TEST_F(StereoPrism, DisplayTexts) {
    const struct {
        VstInt32 index;
        float v;
        const char* text;
    } rows[] = {
        {kGain, 0.0f, "-96"},        {kGain, 1.0f, "  24"},         {kGain, 0.8f, "   0"},
        {kWetDry, 0.5f, " 50"},      {kStereo, 0.3f, " 30"},        {kLeft, 1.0f, "15000"},
        {kLeft, 0.0f, "   59"},      {kFrDis, 1.0f, "100"},         {kFrDis, 0.0f, "-100"},
        {kFrDis, 0.5f, "  0"},       {kRanFr, 1.0f, "1.000"},       {kRanAmp, 0.5f, "0.076"},
        {kResonance, 0.32f, "0.32"}, {kIntSlide, 0.5f, "15.0"},     {kSpeedInt, 0.5f, "15.0"},
        {kLoadSpeed, 0.49f, "off"},  {kLoadSpeed, 0.5f, "on"},      {kMode, 0.32f, "low-pass"},
        {kMode, 0.33f, "band-pass"}, {kMode, 0.66f, "high-pass"},   {kLoop, 0.0f, "  2"},
        {kLoop, 1.0f, " 64"},
    };
    // Large enough for every text in the table.
    char text[64];
    for (const auto& row : rows) {
        effect->getDisplayFor(row.index, row.v, text);
        EXPECT_STREQ(text, row.text) << row.index << " at " << row.v;
    }
}

// The display shows the count the bank runs: where 2 + 62 v = 3.6,
// rounding first would have shown 4 over a bank of 2.
TEST_F(MonoPrism, LoopDisplayAndBankAgree) {
    // Values at the edges of rounding. 1.6/62 gives 2 + 1.6 = 3.6, truncated to 3 and made even,
    // so 2. 20.9/62 gives 22.9, so 22. 0.5 gives 33, so 32.
    for (float v : {0.0f, 1.6f / 62.0f, 20.9f / 62.0f, 0.5f, 1.0f}) {
        set(kLoop, v);
        char expected[8];
        // The expected text is the bank's own count formatted as %3d, so the display and the bank
        // must agree.
        std::snprintf(expected, sizeof expected, "%3d", effect->filterBank().lineCount());
        EXPECT_EQ(display(kLoop), expected) << v;
    }
    set(kLoop, 1.6f / 62.0f);
    // With a null buffer and size 0, the call still returns the count.
    EXPECT_EQ(effect->getFilterLines(nullptr, 0), 2);
}

// The "22" lines of the built-in rows: in double arithmetic the same text
// would come back as 20 lines.
TEST_F(MonoPrism, EveryEvenCountTypedComesBackAsThatCount) {
    // "22" parses to (22 - 2)/62, the value the presets store.
    const float v = parse(kLoop, "22");
    EXPECT_EQ(lineCount(v), 22);
    // The same value in double puts 2 + 62·v just below 22, which truncates to 21 and is made
    // even, giving 20.
    EXPECT_EQ(2 * (static_cast<int>(2.0 + 62.0 * static_cast<double>(v)) / 2), 20);
    // Every even count from 2 to 64 comes back from its own text.
    for (int n = 2; n <= 64; n += 2) EXPECT_EQ(lineCount(parse(kLoop, std::to_string(n).c_str())), n) << n;
}

// With left 0, right 1 and fr dis at its middle (shown as 0), the 64 lines start at 0 and step by
// 1/63 of the range.
TEST_F(StereoPrism, FrequencyEndsSpacedEvenlyOnTheOctaveScale) {
    set(kRight, 1.0f);
    set(kLeft, 0.0f);
    set(kFrDis, 0.5f);
    set(kLoop, 1.0f);
    // A block runs so the bank takes the new settings before the positions are read.
    runBlock(std::vector<float>(16, 0.0f));
    float positions[64];
    ASSERT_EQ(effect->getFilterLines(positions, 64), 64);
    EXPECT_EQ(positions[0], 0.0f);
    for (int i = 1; i < 64; ++i) EXPECT_NEAR(positions[i] - positions[i - 1], 1.0f / 63.0f, 1e-4f) << i;
}

// Each end is pinned to the other: setting left above right, or right below left, stores the other
// end's value.
TEST_F(StereoPrism, LeftRightCenterWidth) {
    set(kRight, 0.5f);
    set(kLeft, 0.8f);
    EXPECT_EQ(get(kLeft), 0.5f);  // pinned to right
    set(kLeft, 0.2f);
    set(kRight, 0.1f);
    EXPECT_EQ(get(kRight), 0.2f);  // pinned to left
    set(kRight, 0.6f);
    // Center and width come from the ends: (0.2 + 0.6)/2 = 0.4 and 0.6 - 0.2 = 0.4.
    EXPECT_FLOAT_EQ(get(kCenter), 0.4f);
    EXPECT_FLOAT_EQ(get(kWidth), 0.4f);
    // Center and width move both ends, cut at the scale's ends; each knob
    // keeps the value it was given.
    set(kCenter, 0.9f);
    // Center 0.9 with width 0.4 would put the ends at 0.7 and 1.1, so right is cut to 1 while
    // width still reads 0.4.
    EXPECT_FLOAT_EQ(get(kLeft), 0.7f);
    EXPECT_EQ(get(kRight), 1.0f);
    EXPECT_FLOAT_EQ(get(kWidth), 0.4f);
    set(kWidth, 1.0f);
    // Width 1 around center 0.9 asks for 0.4 to 1.4: left becomes 0.4 and right stays cut at 1.
    EXPECT_FLOAT_EQ(get(kLeft), 0.4f);
    // The program keeps the knob values as set, not the narrower span the clamped ends give.
    EXPECT_EQ(effect->currentProgram().center, 0.9f);
    EXPECT_EQ(effect->currentProgram().width, 1.0f);
}

TEST_F(StereoPrism, ReadBackRulesAndHostileValues) {
    // "preset" reads back what was written, so a host playing automation
    // does not send it again every block.
    set(kPreset, 0.5f);
    EXPECT_EQ(get(kPreset), 0.5f);
    set(kLoadSpeed, 0.7f);
    // Load speed is a switch, so 0.7 reads back as 1.
    EXPECT_EQ(get(kLoadSpeed), 1.0f);
    set(kMode, 0.4f);
    // Mode snaps to three values at the thresholds 0.33 and 0.66: 0.4 falls in the middle band and
    // is stored as 0.5.
    EXPECT_EQ(get(kMode), 0.5f);
    EXPECT_EQ(effect->currentProgram().mode, 0.5f);
    // An index past the last reads as 0.
    EXPECT_EQ(get(kParameterCount), 0.0f);
    set(kGain, 5.0f);
    // Values above 1 are clamped, and a NaN loop reads as 0 and leaves the bank at its minimum of
    // 2 lines.
    EXPECT_EQ(get(kGain), 1.0f);
    set(kLoop, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(get(kLoop), 0.0f);
    EXPECT_EQ(effect->filterBank().lineCount(), 2);
    set(kPreset, 40.0f);
    // The preset index is the value times 15, so 40 is clamped to 1, which gives index 15.
    EXPECT_EQ(effect->getMorphPosition(), 0.0f);  // a morph to preset 16 started
}

// Out-of-range texts clamp to the scale's ends. Frequency is 15000·2^(8(v-1)), so 3750 Hz, two
// octaves below 15000, gives 1 - 2/8 = 0.75. fr dis maps -100..100 onto 0..1, so 50 gives 0.75.
// Mode text is trimmed, and unknown text gives band-pass.
TEST_F(StereoPrism, TextToValue) {
    const struct {
        VstInt32 index;
        const char* text;
        float v;
    } rows[] = {
        {kGain, "-96", 0.0f},          {kGain, "0", 0.8f},            {kGain, "30", 1.0f},
        {kLeft, "15000", 1.0f},        {kLeft, "3750", 0.75f},        {kLeft, "0", 0.0f},
        {kRight, "-20", 0.0f},         {kFrDis, "-100", 0.0f},        {kFrDis, "50", 0.75f},
        {kRanFr, "0", 0.0f},           {kRanAmp, "-1", 0.0f},         {kLoop, "64", 1.0f},
        {kLoop, "22", 20.0f / 62.0f},  {kResonance, "0.32", 0.32f},   {kResonance, "7", 1.0f},
        {kStereo, "50", 0.5f},         {kSpeedInt, "15", 0.5f},       {kLoadSpeed, "on", 1.0f},
        {kMode, "low-pass", 0.0f},     {kMode, "band-pass", 0.5f},    {kMode, " high-pass ", 1.0f},
        {kMode, "notch", 0.5f},        {kMode, "1", 0.5f},
    };
    for (const auto& row : rows) EXPECT_EQ(parse(row.index, row.text), row.v) << row.index << " " << row.text;
    // Ran amp's scale is not linear (0.5 shows 0.076), yet 0.004 comes back as 0.004.
    EXPECT_FLOAT_EQ(randomAmount(parse(kRanAmp, "0.004")), 0.004f);
}

// stepped moves typed text one step up or down and returns the new text, stopping at the scale's
// ends.
TEST_F(StereoPrism, TextSteps) {
    const struct {
        VstInt32 index;
        const char* text;
        int direction;
        bool coarse;
        const char* result;
    } rows[] = {
        {kMode, "high-pass", -1, false, "band-pass"},  {kMode, "band-pass", -1, true, "low-pass"},
        {kMode, "low-pass", -1, false, "low-pass"},    {kMode, "low-pass ", +1, false, "band-pass"},
        {kMode, "high-pass", +1, true, "high-pass"},   {kMode, "???", +1, false, "high-pass"},
        {kLeft, "  215", -1, true, "165.000000"},      {kRight, "14990", +1, true, "15000.000000"},
        {kFrDis, "-100", -1, false, "-100.000000"},    {kRanFr, "0.250", +1, false, "0.251000"},
        {kRanAmp, "0.005", -1, true, "0.000000"},      {kLoop, " 22", +1, false, "24"},
        {kLoop, " 64", +1, true, "64"},                {kResonance, "0.01", -1, false, "0.000010"},
        {kResonance, "0.95", +1, true, "1.000000"},    {kGain, "  20", +1, true, "  24 dB"},
        {kGain, "-92", -1, true, "-96 dB"},            {kSpeedInt, "29.5", +1, true, "30.0 s"},
    };
    // Coarse steps shown here: left 50 Hz (215 to 165), gain 4 dB. Fine steps: ran fr 0.001, loop
    // 2 lines. Ends clamp: 14990 goes to 15000 and 29.5 to 30.0. Unreadable mode text stepped up
    // gives high-pass. Gain and speed results carry their unit.
    for (const auto& row : rows)
        EXPECT_EQ(stepped(row.index, row.text, row.direction, row.coarse), row.result) << row.index << " " << row.text;
}

// The defaults are the first built-in row: gain 0.8 is 0 dB, loop 20/62 is 22 lines, mode 0.5 is
// band-pass.
TEST_F(StereoPrism, DefaultsAreTheFirstRow) {
    EXPECT_EQ(effect->getParameterDefault(kGain), 0.8f);
    EXPECT_EQ(effect->getParameterDefault(kRight), parse(kRight, "5413"));
    EXPECT_EQ(effect->getParameterDefault(kLoop), 20.0f / 62.0f);
    EXPECT_EQ(effect->getParameterDefault(kMode), 0.5f);
    EXPECT_EQ(effect->getParameterDefault(kSpeedInt), 0.0f);
}

// 120 bpm in 4/4: a whole note and a bar are 2000 ms.
TEST_F(StereoPrism, SynchronisedSlideSpeedSnapsToTheGrid) {
    // With sync on, the slide speed is a whole number of note lengths at the host's tempo.
    effect->setSyncOn(kSpeedInt, true);
    set(kSpeedInt, 0.5f);  // 15 s: seven bars, 14 s
    // 15 s at 2000 ms a bar is 7.5 bars, which truncates to 7, giving 14 s.
    EXPECT_EQ(effect->getSyncCount(kSpeedInt), 7);
    EXPECT_EQ(effect->slideSpeed(), 14.0f / 30.0f);
    EXPECT_EQ(display(kSpeedInt), "7 bar");
    EXPECT_EQ(label(kSpeedInt), "");
    // 180 ms: "./16" (187.5 ms) is too long, "T/8" (166.7 ms) fits and comes
    // back through the text " 0.17".
    set(kSpeedInt, 0.006f);
    // 0.006 of 30 s is 180 ms.
    EXPECT_EQ(display(kSpeedInt), "T/8");
    // The speed comes from the shown seconds, 0.17/30, not from the exact 0.1667/30.
    EXPECT_EQ(effect->slideSpeed(), 0.17f / 30.0f);
    // Note index 13 is the T/8 entry.
    EXPECT_EQ(effect->currentProgram().sync[kSpeedInt].note, 13);
    set(kSpeedInt, 0.0f);  // shorter than every note value
    EXPECT_EQ(display(kSpeedInt), "0");
    EXPECT_EQ(effect->slideSpeed(), 0.0f);
    // At 240 bpm a bar is 1000 ms, and the block start reads the new tempo.
    host.setTempo(240.0, 4, 4);
    runBlock(std::vector<float>(8, 0.0f));
    set(kSpeedInt, 1.0f);  // 30 s would be 30 bars: 19 at most
    // 30 bars is over the cap, so the count becomes 19 bars, which is 19 s at this tempo.
    EXPECT_EQ(effect->getSyncCount(kSpeedInt), 19);
    EXPECT_EQ(effect->slideSpeed(), 19.0f / 30.0f);
}

// The block start reads the host's tempo: a synchronised slide speed
// follows a new tempo at once.
TEST_F(MonoPrism, SynchronisedSlideSpeedFollowsTheHostTempo) {
    // One quarter note at the fixture's 120 bpm is 500 ms, so the speed is 0.5/30.
    effect->setSyncNote(kSpeedInt, 8);  // a quarter note
    effect->setSyncCount(kSpeedInt, 1);
    effect->setSyncOn(kSpeedInt, true);
    EXPECT_FLOAT_EQ(effect->slideSpeed(), 0.5f / 30.0f);
    // At 60 bpm a quarter note is 1 s. The next block start picks up the new tempo.
    host.setTempo(60.0, 4, 4);
    runBlock(std::vector<float>(8, 0.0f));
    EXPECT_FLOAT_EQ(effect->slideSpeed(), 1.0f / 30.0f);
}

}  // namespace
}  // namespace ort::prism
