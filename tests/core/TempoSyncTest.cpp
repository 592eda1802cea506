// Sync records, the note-value grid and the steps the editor takes on them.
#include "tests/core/BankFixture.h"

namespace ort::test {
namespace {

std::string display(SyncRecord r) {
    // Prefilled so that a formatter which wrote nothing would be caught.
    char text[32] = "untouched";
    formatSyncDisplay(r, text, sizeof text);
    return text;
}

TEST(TempoSync, NoteTableRunsFromLongestToShortest) {
    EXPECT_STREQ(kNoteNames[0], "bar");
    EXPECT_STREQ(kNoteNames[4], "T/1");
    EXPECT_STREQ(kNoteNames[14], "1/16");
    EXPECT_STREQ(kNoteNames[21], "T/64");
    EXPECT_EQ(kNoteFractions[1], 1.5f);
    EXPECT_EQ(kNoteFractions[12], 0.09375f);
    EXPECT_EQ(kNoteFractions[21], 1.0f / 96.0f);
    // The check starts at index 1, so index 0, the bar, is left out of the ordering, and every
    // later fraction must be strictly shorter than the one before.
    for (int i = 2; i < kNoteValueCount; ++i) EXPECT_LT(kNoteFractions[i], kNoteFractions[i - 1]) << i;
}

TEST(TempoSync, DisplayTexts) {
    // The third field is the count and the fourth the note index, as the clamp test shows; bars
    // show their count, a nonzero count on a note shows only the note's name, and a count of 0
    // shows "0".
    EXPECT_EQ(display({1, 1, 3, 0}), "3 bar");
    EXPECT_EQ(display({1, 1, 1, 14}), "1/16");
    EXPECT_EQ(display({1, 1, 0, 21}), "0");
    EXPECT_EQ(display({1, 1, 2, 9}), "./8");
}

TEST(TempoSync, DurationsOfNotesAndBars) {
    // At 60 bpm a whole note is 4000 ms, so three 4/4 bars take 12000; two of note 8 ("1/4") take
    // 2 × 1000.
    TempoGrid grid;  // 60 bpm, 4/4
    EXPECT_EQ(grid.durationMs({1, 1, 3, 0}), 12000.0f);
    EXPECT_EQ(grid.durationMs({1, 1, 2, 8}), 2000.0f);
    grid.barNumerator = 3;
    grid.barDenominator = 8.0f;
    // In 3/8 a bar is 3 × 4000 / 8 = 1500 ms, so two bars take 3000.
    EXPECT_EQ(grid.durationMs({1, 1, 2, 0}), 3000.0f);
}

TEST(TempoSync, QuantiseSnapsToNotesAndBars) {
    TempoGrid grid;
    grid.wholeNoteMs = 2000.0f;  // 120 bpm, bar 2000 ms
    SyncRecord r{1, 1, 9, 9};
    // Shorter than a bar: "./1" 3000, "1/1" 2000 and "./2" 1500 are too long.
    EXPECT_FLOAT_EQ(quantiseToGrid(grid, 1400.0f, r), 2000.0f * 2.0f / 3.0f);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.note, 4);
    // Bars are counted by truncation: 5999 ms gives 2 bars, 4000 ms, not 3.
    EXPECT_EQ(quantiseToGrid(grid, 5999.0f, r), 4000.0f);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.note, 0);
    EXPECT_EQ(quantiseToGrid(grid, 2000.0f, r), 2000.0f);
    EXPECT_EQ(r.count, 1);
    // The count is capped at 19 bars.
    EXPECT_EQ(quantiseToGrid(grid, 1e9f, r), 19 * 2000.0f);
    EXPECT_EQ(r.count, 19);
    // 21 ms just reaches the shortest note, 2000 / 96 ≈ 20.8; 20 ms falls below it and gives count
    // 0, with the note left at 21.
    EXPECT_EQ(quantiseToGrid(grid, 21.0f, r), 2000.0f * (1.0f / 96.0f));
    EXPECT_EQ(r.note, 21);
    EXPECT_EQ(quantiseToGrid(grid, 20.0f, r), 0.0f);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.note, 21);
}

TEST(TempoSync, ClampKeepsRecordsInsideTheTables) {
    // Counts are clamped to 0..19 and notes to 0..21, the table's first and last entries.
    SyncRecord r{1, 1, 1000, -5};
    clampSyncRecord(r);
    EXPECT_EQ(r.count, 19);
    EXPECT_EQ(r.note, 0);
    r = {1, 1, -1, 99};
    clampSyncRecord(r);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.note, 21);
}

using SyncSteps = BankFixture;

TEST_F(SyncSteps, ShorterFromTheShortestNoteGivesZero) {
    effect->setSyncNote(Layout::kTime, 21);
    effect->setSyncCount(Layout::kTime, 1);
    // Stepping shorter from the shortest note with a count of 1 drops the count to 0 instead of
    // running off the table.
    effect->syncShorter(Layout::kTime);
    EXPECT_EQ(effect->getSyncCount(Layout::kTime), 0);
    EXPECT_EQ(effect->getSyncNote(Layout::kTime), 21);
    char text[32];
    effect->getSyncDisplay(Layout::kTime, text);
    EXPECT_STREQ(text, "0");
}

TEST_F(SyncSteps, LongerStopsAtNineteenBars) {
    effect->setSyncNote(Layout::kTime, 0);
    effect->setSyncCount(Layout::kTime, 19);
    // At 19 bars, stepping longer changes nothing.
    effect->syncLonger(Layout::kTime);
    EXPECT_EQ(effect->getSyncCount(Layout::kTime), 19);
    EXPECT_EQ(effect->getSyncNote(Layout::kTime), 0);
}

TEST_F(SyncSteps, LongerFromANoteReachingABarSwitchesToBars) {
    // 120 bpm in 4/4: "1/1" is exactly one bar.
    effect->setSyncNote(Layout::kTime, 3);  // "./2"
    effect->setSyncCount(Layout::kTime, 1);
    // From "./2", the next longer value reaches a whole bar, so the record becomes one bar (note
    // 0, count 1).
    effect->syncLonger(Layout::kTime);
    EXPECT_EQ(effect->getSyncNote(Layout::kTime), 0);
    EXPECT_EQ(effect->getSyncCount(Layout::kTime), 1);
    effect->setSyncNote(Layout::kTime, 9);  // "./8" to "1/4"
    // From a note that stays below a bar, stepping longer moves one index toward the start of the
    // table.
    effect->syncLonger(Layout::kTime);
    EXPECT_EQ(effect->getSyncNote(Layout::kTime), 8);
}

TEST_F(SyncSteps, ShorterFromOneBarFitsTheLongestNoteBelowABar) {
    effect->setSyncNote(Layout::kTime, 0);
    effect->setSyncCount(Layout::kTime, 2);
    // Two bars step down to one; one bar steps down to the longest note below the 2000 ms bar,
    // which is note 3.
    effect->syncShorter(Layout::kTime);
    EXPECT_EQ(effect->getSyncCount(Layout::kTime), 1);
    EXPECT_EQ(effect->getSyncNote(Layout::kTime), 0);
    effect->syncShorter(Layout::kTime);
    EXPECT_EQ(effect->getSyncCount(Layout::kTime), 1);
    EXPECT_EQ(effect->getSyncNote(Layout::kTime), 3);  // "./2": 1500 ms < 2000 ms bar
}

TEST_F(SyncSteps, BarOrLonger) {
    effect->setSyncNote(Layout::kTime, 2);  // 1/1 = one bar in 4/4
    effect->setSyncCount(Layout::kTime, 1);
    EXPECT_TRUE(effect->syncIsBarOrLonger(Layout::kTime));
    effect->setSyncNote(Layout::kTime, 3);
    EXPECT_FALSE(effect->syncIsBarOrLonger(Layout::kTime));
    // The count multiplies the note: two of "./2" make 3000 ms, more than one bar.
    effect->setSyncCount(Layout::kTime, 2);
    EXPECT_TRUE(effect->syncIsBarOrLonger(Layout::kTime));
}

// Only kTime can sync here; for a parameter that cannot, reads return count 1, note 4 and off, and
// toggleSync returns the new state.
TEST_F(SyncSteps, AvailabilityGuardsEveryRead) {
    EXPECT_TRUE(effect->canSync(Layout::kTime));
    EXPECT_FALSE(effect->canSync(Layout::kLevel));
    EXPECT_FALSE(effect->canSync(99));
    EXPECT_EQ(effect->getSyncCount(Layout::kLevel), 1);
    EXPECT_EQ(effect->getSyncNote(Layout::kLevel), 4);
    EXPECT_FALSE(effect->isSyncOn(Layout::kLevel));
    EXPECT_TRUE(effect->toggleSync(Layout::kTime));
    EXPECT_TRUE(effect->isSyncOn(Layout::kTime));
    EXPECT_FALSE(effect->toggleSync(Layout::kTime));
}

TEST_F(SyncSteps, TempoChangeReappliesSynchronisedValues) {
    EXPECT_EQ(effect->grid().wholeNoteMs, 2000.0f);
    effect->setSyncNote(Layout::kTime, 8);  // 1/4
    effect->setSyncCount(Layout::kTime, 1);
    effect->setSyncOn(Layout::kTime, true);
    // With a whole note at 2000 ms, a "1/4" is 500 ms, which the time parameter reads as 0.5.
    EXPECT_FLOAT_EQ(effect->getParameter(Layout::kTime), 0.5f);  // 500 ms
    host.time.tempo = 150.0;
    // The next block reads the host's time: at 150 bpm a whole note is 240000 / 150 = 1600 ms, so
    // the quarter is 400 ms and the value 0.4.
    block();
    EXPECT_EQ(effect->grid().wholeNoteMs, 1600.0f);
    EXPECT_FLOAT_EQ(effect->getParameter(Layout::kTime), 0.4f);
    host.time.timeSigNumerator = 3;
    // The host's time signature is taken at the next block in the same way.
    block();
    EXPECT_EQ(effect->grid().barNumerator, 3);
}

TEST(TempoTracking, WithoutHostTimeTheDefaultsStay) {
    FakeHost host;
    host.offerTime = false;
    MonoBank effect(host.callback());
    // With no host time, the grid keeps 60 bpm (a 4000 ms whole note) and 4/4.
    EXPECT_EQ(effect.grid().wholeNoteMs, 4000.0f);
    EXPECT_EQ(effect.grid().barNumerator, 4);
    EXPECT_EQ(effect.grid().barDenominator, 4.0f);
    host.offerTime = true;  // a zero tempo is no tempo
    std::vector<float> in(8), out(8);
    float* ins[1] = {in.data()};
    float* outs[2] = {out.data(), out.data()};
    // A block with time offered but a zero tempo leaves the whole note at 4000 ms.
    effect.processReplacing(ins, outs, 8);
    EXPECT_EQ(effect.grid().wholeNoteMs, 4000.0f);
}

}  // namespace
}  // namespace ort::test

namespace ort::test {
namespace {

using SyncInPrograms = BankFixture;

TEST_F(SyncInPrograms, TheEditorsSwitchReachesTheProgram) {
    EXPECT_TRUE(effect->toggleSync(Layout::kTime));
    // The toggle writes the on flag into the program record itself.
    EXPECT_EQ(effect->program(0).sync[Layout::kTime].on, 1);
    EXPECT_FALSE(effect->toggleSync(Layout::kTime));
    EXPECT_EQ(effect->program(0).sync[Layout::kTime].on, 0);
    effect->setProgram(1);
    // Switching away and back reloads the sync state from the record, and it stays off.
    effect->setProgram(0);
    EXPECT_FALSE(effect->isSyncOn(Layout::kTime));
}

TEST_F(SyncInPrograms, ASyncStepOfTheSlideSpeedReachesTheProgram) {
    effect->setSyncNote(kSpeedParam, 0);
    effect->setSyncCount(kSpeedParam, 2);
    effect->setSyncOn(kSpeedParam, true);
    // Two bars step up to three; at the fixture's 2000 ms bar that is 6 s, stored as a speed of
    // 6/30, where 1/30 means one second.
    effect->syncLonger(kSpeedParam);
    EXPECT_EQ(effect->program(0).sync[kSpeedParam].count, 3);
    EXPECT_FLOAT_EQ(effect->program(0).speedint, 6.0f / 30.0f);  // 3 bars of 2 s
}

}  // namespace
}  // namespace ort::test
