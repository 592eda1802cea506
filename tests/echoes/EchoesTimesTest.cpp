// First, last (read as the span), center and width, the taps that follow
// them, and their tempo sync with the slide time's.
#include "tests/echoes/EchoesFixture.h"

namespace ort::echoes {
namespace {

TEST_F(StereoEchoes, FirstKeepsTheSpanUpToTheEnd) {
    set(kLast, 0.3f);
    set(kFirst, 0.9f);
    EXPECT_EQ(effect->currentProgram().last, 1.0f);
    EXPECT_EQ(get(kLast), 1.0f - 0.9f);
    EXPECT_EQ(get(kCenter), 0.95f);
    EXPECT_EQ(get(kWidth), 1.0f - 0.9f);
    set(kFirst, 0.1f);
    set(kLast, 0.25f);
    EXPECT_EQ(get(kLast), 0.25f);
    EXPECT_EQ(display(kLast), "1486");
}

TEST_F(StereoEchoes, CenterAndWidthKeepTheirValuesWhileTheTimesAreCut) {
    set(kWidth, 0.4f);
    set(kCenter, 0.9f);
    EXPECT_EQ(get(kFirst), 0.9f - 0.2f);
    EXPECT_EQ(get(kLast), 1.0f - (0.9f - 0.2f));
    EXPECT_EQ(get(kCenter), 0.9f);
    EXPECT_EQ(get(kWidth), 0.4f);
    set(kCenter, 0.1f);
    EXPECT_EQ(get(kFirst), 0.0f);
    EXPECT_EQ(get(kLast), 0.1f + 0.2f);
    // The taps move there one by one and the last sounds without lag.
    set(kCenter, 0.9f);
    std::vector<float> left, right;
    for (int block = 0; block < 30; ++block) runBlock(std::vector<float>(1024, 0.0f), left, right);
    float fractions[128], amplitudes[128];
    ASSERT_EQ(effect->getTapDisplay(fractions, amplitudes, 128), 14);
    EXPECT_EQ(fractions[0], static_cast<float>(static_cast<int>(0.7f * 262144.0f)) / 262144.0f);
    EXPECT_EQ(fractions[13], 1.0f);
}

// 120 bpm in 4/4: a bar is 2000 ms.
TEST_F(StereoEchoes, SynchronisedTimesSnapToTheGridThroughTheirTexts) {
    effect->setSyncOn(kFirst, true);  // the fresh record: one "T/1", 1333 ms
    EXPECT_EQ(get(kFirst), msValue(1333.0f));
    EXPECT_EQ(display(kFirst), "T/1");
    EXPECT_EQ(label(kFirst), "");
    set(kFirst, msValue(700.0f));  // "T/2": 666.7 ms
    EXPECT_EQ(effect->getSyncNote(kFirst), 7);
    EXPECT_EQ(effect->currentProgram().sync[kFirst].note, 7);
    EXPECT_EQ(get(kFirst), msValue(667.0f));

    effect->setSyncOn(kLast, true);
    set(kLast, msValue(4500.0f));  // two bars
    EXPECT_EQ(display(kLast), "2 bar");
    EXPECT_EQ(effect->currentProgram().last, msValue(667.0f) + msValue(4000.0f));

    set(kFirst, msValue(10.0f));  // shorter than "T/64": nothing fits
    EXPECT_EQ(get(kFirst), 0.0f);
    EXPECT_EQ(display(kFirst), "0");
    EXPECT_EQ(effect->getSyncNote(kFirst), 21);
    EXPECT_EQ(effect->getSyncCount(kFirst), 0);

    effect->setSyncOn(kSpeedInt, true);
    set(kSpeedInt, 0.5f);  // 15 s: seven bars, "14.00" s
    EXPECT_EQ(effect->getSyncCount(kSpeedInt), 7);
    EXPECT_EQ(effect->slideSpeed(), 14.0f / 30.0f);
}

TEST_F(StereoEchoes, SynchronisedSpanStopsAtTheEndOfTheMemory) {
    set(kFirst, 0.9f);
    effect->setSyncOn(kLast, true);
    set(kLast, msValue(2500.0f));  // one bar: 2000 ms, past the end
    EXPECT_EQ(display(kLast), "1 bar");
    EXPECT_EQ(effect->currentProgram().last, 1.0f);
    EXPECT_EQ(get(kLast), 1.0f - 0.9f);
}

TEST_F(StereoEchoes, SynchronisedTimesFollowTheHostTempo) {
    effect->setSyncOn(kFirst, true);
    set(kFirst, msValue(700.0f));
    ASSERT_EQ(get(kFirst), msValue(667.0f));
    host.time.tempo = 60.0;  // "T/2" is now 1333.3 ms
    std::vector<float> left, right;
    runBlock(std::vector<float>(16, 0.0f), left, right);
    EXPECT_EQ(get(kFirst), msValue(1333.0f));
    effect->syncLonger(kFirst);  // "./4"
    EXPECT_EQ(get(kFirst), msValue(1500.0f));
    EXPECT_EQ(effect->currentProgram().sync[kFirst].note, 6);
}

}  // namespace
}  // namespace ort::echoes
