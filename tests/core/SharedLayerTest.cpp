// What every deliverable answers the same way: pins, vendor, capabilities,
// the display sample rate, the private channel, incoming values.
#include "tests/core/BankFixture.h"

namespace ort::test {
namespace {

using SharedLayer = BankFixture;

// Goes through the AEffect dispatcher, so these tests take the same opcode path a host takes
// instead of calling the effect's methods directly.
VstIntPtr dispatch(MonoBank& e, VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                   float opt = 0.0f) {
    AEffect* a = e.getAeffect();
    return a->dispatcher(a, opcode, index, value, ptr, opt);
}

TEST_F(SharedLayer, PinsDescribeOneInputAndTwoOutputs) {
    VstPinProperties pin{};
    // Input pin 0 is answered with 1, a label and the active flag, and pin 1 is refused with 0.
    EXPECT_EQ(dispatch(*effect, effGetInputProperties, 0, 0, &pin), 1);
    EXPECT_STREQ(pin.label, "My 1 In");
    EXPECT_EQ(pin.flags, kVstPinIsActive);
    EXPECT_EQ(dispatch(*effect, effGetInputProperties, 1, 0, &pin), 0);
    // Output pins 0 and 1 exist and pin 2 is refused, so the count of outputs is two.
    EXPECT_EQ(dispatch(*effect, effGetOutputProperties, 1, 0, &pin), 1);
    EXPECT_STREQ(pin.label, "My 2 Out");
    EXPECT_EQ(dispatch(*effect, effGetOutputProperties, 2, 0, &pin), 0);
    StereoBank stereo(host.callback());
    // The stereo build's own method also refuses input pin 1.
    EXPECT_FALSE(stereo.getInputProperties(1, &pin));
}

TEST_F(SharedLayer, NamesAndCapabilities) {
    char text[80] = {};
    EXPECT_EQ(dispatch(*effect, effGetVendorString, 0, 0, text), 1);
    EXPECT_STREQ(text, "Ortolab");
    EXPECT_EQ(dispatch(*effect, effGetProductString, 0, 0, text), 1);
    EXPECT_STREQ(text, "ORT PlugIn");
    EXPECT_EQ(dispatch(*effect, effGetVendorVersion), 2);
    EXPECT_EQ(dispatch(*effect, effKeysRequired), 1);
    // The last entry is an empty string; like sendVstEvents it is answered with -1, the VST 2
    // "cannot" reply.
    char can[][32] = {"receiveVstTimeInfo", "receiveVstEvents", "receiveVstMidiEvent", "sendVstEvents", ""};
    EXPECT_EQ(dispatch(*effect, effCanDo, 0, 0, can[0]), 1);
    EXPECT_EQ(dispatch(*effect, effCanDo, 0, 0, can[1]), 1);
    EXPECT_EQ(dispatch(*effect, effCanDo, 0, 0, can[2]), 1);
    EXPECT_EQ(dispatch(*effect, effCanDo, 0, 0, can[3]), -1);
    EXPECT_EQ(dispatch(*effect, effCanDo, 0, 0, can[4]), -1);
    EXPECT_EQ(effect->getNumParameters(), 7);
    EXPECT_EQ(effect->getParameterDefault(3), 0.5f);
}

TEST_F(SharedLayer, ParameterTextIsDisplayThenLabel) {
    effect->setParameter(Layout::kLevel, 0.25f);
    char text[64];
    effect->getParameterText(Layout::kLevel, text);
    // A level of 0.25 shows as " 25 %", the display text and then the label.
    EXPECT_STREQ(text, " 25 %");
}

TEST_F(SharedLayer, DisplaySampleRateIsTheRoundedRateAndIgnoresNonsense) {
    EXPECT_EQ(MonoBank::library().displaySampleRate, 44100.0f);
    // 48000.4 rounds down to 48000, and 22049.5 rounds up to 22050.
    dispatch(*effect, effSetSampleRate, 0, 0, nullptr, 48000.4f);
    EXPECT_EQ(MonoBank::library().displaySampleRate, 48000.0f);
    dispatch(*effect, effSetSampleRate, 0, 0, nullptr, 22049.5f);
    EXPECT_EQ(MonoBank::library().displaySampleRate, 22050.0f);
    // Zero, negative, NaN and infinite rates are ignored for the display rate, which stays at the
    // last good value of 22050.
    for (float bad : {0.0f, -44100.0f, std::nanf(""), HUGE_VALF}) {
        dispatch(*effect, effSetSampleRate, 0, 0, nullptr, bad);
        EXPECT_EQ(MonoBank::library().displaySampleRate, 22050.0f);
        // getSampleRate still returns the unrounded 22049.5, so the instance's raw rate and the
        // library's display rate are kept apart.
        EXPECT_EQ(effect->getSampleRate(), 22049.5f);
    }
    // The rate belongs to the library: the stereo build's stays its own.
    EXPECT_EQ(StereoBank::library().displaySampleRate, 44100.0f);
    // The mono library's rate is put back by hand because library state outlives the fixture.
    MonoBank::library().displaySampleRate = 44100.0f;
}

TEST_F(SharedLayer, PrivateChannelClockAndRandom) {
    EXPECT_EQ(dispatch(*effect, ortOpIdentify), 42303209);
    // The manual clock is set to 5000 and then advanced by 250.
    EXPECT_EQ(dispatch(*effect, ortOpClockSetManual, 0, 5000), 1);
    EXPECT_EQ(MonoBank::library().clock.now(), 5000u);
    EXPECT_EQ(dispatch(*effect, ortOpClockAdvance, 0, 250), 1);
    EXPECT_EQ(MonoBank::library().clock.now(), 5250u);
    // A negative advance is refused with 0.
    EXPECT_EQ(dispatch(*effect, ortOpClockAdvance, 0, -3), 0);
    Random& random = MonoBank::library().random;
    const int first = random.next();
    random.next();
    // The reset restarts the sequence, so the next value equals the first value drawn before it.
    EXPECT_EQ(dispatch(*effect, ortOpRandomReset), 1);
    EXPECT_EQ(random.next(), first);
    EXPECT_EQ(dispatch(*effect, ortOpClockSystem), 1);
    EXPECT_FALSE(MonoBank::library().clock.isManual());
    EXPECT_EQ(dispatch(*effect, ortOpClockAdvance, 0, 10), 0);  // only a held clock advances
    // ortOpLastPrivate is refused with 0; it is not itself an operation.
    EXPECT_EQ(dispatch(*effect, ortOpLastPrivate), 0);
}

TEST(RandomGenerator, IsTheClassicUnseededSequence) {
    Random random;
    // state 1 × 1103515245 + 12345 = 1103527590; bits 16..30 = 16838.
    EXPECT_EQ(random.next(), 16838);
    // The next two values come from the same step applied to the state that produced 16838.
    EXPECT_EQ(random.next(), 5758);
    EXPECT_EQ(random.next(), 10113);
}

TEST_F(SharedLayer, IncomingValuesAreClampedBeforeUse) {
    // An out-of-range value is clamped to 1 in both the live value and the stored current program.
    effect->setParameter(Layout::kLevel, 7.0f);
    EXPECT_EQ(level(), 1.0f);
    EXPECT_EQ(effect->currentProgram().level, 1.0f);
    // NaN becomes 0.
    effect->setParameter(Layout::kLevel, std::nanf(""));
    EXPECT_EQ(level(), 0.0f);
    effect->setParameter(Layout::kTone, -2.0f);
    EXPECT_EQ(tone(), 0.0f);
    // "preset" far outside still loads a real preset.
    effect->setParameter(kSpeedParam, 0.0f);
    // With the slide speed at 0, a huge preset value clamps to the top preset and applies at the
    // next block.
    effect->setParameter(kPresetParam, 1e30f);
    advance(1);
    block();
    EXPECT_FLOAT_EQ(level(), 1.0f);  // preset 15
    effect->setParameter(kPresetParam, -1e30f);
    advance(1);
    block();
    EXPECT_FLOAT_EQ(level(), 0.0f);  // preset 0
    // What the host hears back from an automated write is what it sent.
    effect->setParameterAutomated(Layout::kTone, 3.0f);
    EXPECT_EQ(host.calls.back().opt, 3.0f);
    EXPECT_EQ(tone(), 1.0f);
}

TEST_F(SharedLayer, LoadSpeedReadsBackAsOffOrOn) {
    // The switch turns on at 0.5: 0.49 reads back as 0, 0.5 reads back as 1 and is stored as the
    // integer 1.
    effect->setParameter(Layout::kLoadSpeed, 0.49f);
    EXPECT_EQ(effect->getParameter(Layout::kLoadSpeed), 0.0f);
    effect->setParameter(Layout::kLoadSpeed, 0.5f);
    EXPECT_EQ(effect->getParameter(Layout::kLoadSpeed), 1.0f);
    EXPECT_EQ(effect->currentProgram().loadSpeed, 1);
    // Writing the load speed leaves the preset parameter at 0.
    EXPECT_EQ(effect->getParameter(kPresetParam), 0.0f);
}

}  // namespace
}  // namespace ort::test

namespace ort::test {
namespace {

std::string shown(MonoBank& e, VstInt32 index, bool label = false) {
    // Prefilled so that a call which writes nothing shows up as "untouched", as it does for index
    // 99.
    char text[64] = "untouched";
    if (label) e.getParameterLabel(index, text);
    else e.getParameterDisplay(index, text);
    return text;
}

TEST_F(SharedLayer, TableDrivenTextsFollowSyncAndKinds) {
    EXPECT_EQ(shown(*effect, Layout::kTime), " 250");
    EXPECT_EQ(shown(*effect, Layout::kTime, true), "ms");
    EXPECT_EQ(shown(*effect, kPresetParam), "");
    EXPECT_EQ(shown(*effect, Layout::kLoadSpeed), "off");
    // With sync on and note 14 ("1/16"), the display shows the note's name and the label becomes
    // empty.
    effect->setSyncNote(Layout::kTime, 14);
    effect->setSyncOn(Layout::kTime, true);
    EXPECT_EQ(shown(*effect, Layout::kTime), "1/16");
    EXPECT_EQ(shown(*effect, Layout::kTime, true), "");
    EXPECT_EQ(shown(*effect, 99), "untouched");
    EXPECT_EQ(effect->getParameterDefault(Layout::kTime), 0.25f);
    EXPECT_EQ(effect->getParameterDefault(kSliderParam), 0.0f);
    // Typed text "75" parses to 0.75, the same scale as the " 25 %" display.
    EXPECT_EQ(effect->textToValue(Layout::kLevel, "75"), 0.75f);
    char text[16] = "0.50";
    effect->stepText(Layout::kTone, text, sizeof text, -1, true);
    EXPECT_STREQ(text, "0.40");
}

}  // namespace
}  // namespace ort::test
