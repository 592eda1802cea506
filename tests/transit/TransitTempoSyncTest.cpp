// InterSpd, time and circ fre on the host's tempo grid: snapping, switching
// on, re-applying after a tempo change, formats, steps, morphs.
#include "tests/transit/TransitFixture.h"

namespace ort::transit {
namespace {

TEST_F(StereoTransit, TimeSnapsToWholeBars) {
    effect->setSyncOn(kTime, true);
    set(kTime, 0.33f);  // 3.3 s at 120 bpm in 4/4: one bar of 2 s
    EXPECT_EQ(get(kTime), 0.2f);
    EXPECT_EQ(effect->getSyncNote(kTime), 0);
    EXPECT_EQ(effect->getSyncCount(kTime), 1);
    EXPECT_EQ(display(kTime), "1 bar");
    EXPECT_EQ(effect->program(0).sync[kTime].note, 0);
    EXPECT_EQ(effect->program(0).time, 0.2f);
}

TEST_F(StereoTransit, LongDurationsStopAtNineteenBars) {
    host.setTempo(600.0, 4, 4);  // a bar of 400 ms
    runConstant(1);
    effect->setSyncOn(kInterSpd, true);
    set(kInterSpd, 0.6f);  // 18 s: 45 bars
    EXPECT_EQ(effect->getSyncCount(kInterSpd), 19);
    EXPECT_EQ(effect->getSyncNote(kInterSpd), 0);
    EXPECT_EQ(get(kInterSpd), parse(kInterSpd, " 7.60"));
    EXPECT_EQ(display(kInterSpd), "19 bar");
    EXPECT_EQ(label(kInterSpd), "");
}

TEST_F(StereoTransit, BackwardOrbitKeepsItsDirection) {
    effect->setSyncOn(kCircFre, true);
    set(kCircFre, parse(kCircFre, "-2"));  // 500 ms an orbit: a quarter note
    EXPECT_EQ(effect->getSyncNote(kCircFre), 8);
    EXPECT_EQ(get(kCircFre), parse(kCircFre, "-2.00"));
    EXPECT_EQ(display(kCircFre), "- 1/4");
    set(kCircFre, parse(kCircFre, "0.5"));  // two seconds: a bar
    EXPECT_EQ(display(kCircFre), "1 bar");
    set(kCircFre, parse(kCircFre, "-0.2"));  // five seconds: two bars, backwards
    EXPECT_EQ(display(kCircFre), "- 2 bar");
    EXPECT_EQ(get(kCircFre), parse(kCircFre, "-0.25"));
    set(kCircFre, 0.0f);  // -100 Hz is shorter than any note: one orbit per T/64
    EXPECT_EQ(effect->getSyncCount(kCircFre), 1);
    EXPECT_EQ(effect->getSyncNote(kCircFre), 21);
    EXPECT_EQ(display(kCircFre), "- T/64");
    EXPECT_EQ(get(kCircFre), parse(kCircFre, "-48.00"));  // 2000 / 96 ms
}

TEST_F(StereoTransit, SwitchingOnWritesFullPrecisionTempoChangesTwoDecimals) {
    effect->setSyncOn(kTime, true);  // the initial record: one T/1, 1333.33 ms
    EXPECT_EQ(get(kTime), parse(kTime, "1.333333"));
    ASSERT_FALSE(host.calls.empty());  // the host hears of the new value
    EXPECT_EQ(host.calls.back().opcode, audioMasterAutomate);
    EXPECT_EQ(host.calls.back().index, kTime);
    EXPECT_EQ(host.calls.back().opt, get(kTime));
    host.setTempo(90.0, 4, 4);  // T/1 is now 1777.78 ms
    runConstant(1);
    EXPECT_EQ(get(kTime), parse(kTime, "1.78"));
    EXPECT_EQ(effect->program(0).time, get(kTime));
    effect->setSyncOn(kTime, false);
    EXPECT_EQ(display(kTime), "  1.8");
    EXPECT_EQ(label(kTime), "s");
}

TEST_F(StereoTransit, StepsAtTheShortEnd) {
    effect->setSyncNote(kTime, 21);
    effect->setSyncOn(kTime, true);
    effect->syncShorter(kTime);
    EXPECT_EQ(effect->getSyncCount(kTime), 0);
    EXPECT_EQ(display(kTime), "0");
    EXPECT_EQ(get(kTime), 0.0f);

    effect->setSyncNote(kCircFre, 21);
    effect->setSyncOn(kCircFre, true);
    effect->syncShorter(kCircFre);
    EXPECT_EQ(effect->getSyncCount(kCircFre), 1);
    EXPECT_EQ(effect->getSyncNote(kCircFre), 21);
    effect->syncLonger(kCircFre);  // up slows the orbit
    EXPECT_EQ(effect->getSyncNote(kCircFre), 20);
    EXPECT_EQ(get(kCircFre), parse(kCircFre, "32.00"));  // 1/64 at 120 bpm: 31.25 ms
    EXPECT_EQ(effect->program(0).sync[kCircFre].note, 20);
}

TEST_F(StereoTransit, MorphLeavesSyncedSlotsToTheirRecords) {
    effect->setSyncNote(kTime, 8);
    effect->setSyncOn(kTime, true);  // a quarter: 0.5 s
    effect->presetCommand(3, kPresetSave);
    effect->setSyncOn(kTime, false);
    set(kTime, 0.9f);
    set(kXPos, 0.2f);
    host.setTempo(60.0, 4, 4);  // a quarter is now 1 s
    runConstant(1);
    set(kInterSpd, 0.0f);
    set(kPreset, 3.0f / 15.0f);
    Transit<2>::library().clock.advance(1);
    runConstant(1);
    EXPECT_EQ(get(kXPos), 0.5f);
    EXPECT_TRUE(effect->isSyncOn(kTime));
    // The stored 0.5 s is skipped: the record's quarter applies at the new tempo.
    EXPECT_EQ(get(kTime), parse(kTime, "1.00"));
}

}  // namespace
}  // namespace ort::transit
