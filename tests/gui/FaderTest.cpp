// The one-dimensional fader: knob positions, the drag's ends, the modifier
// clicks, the fine drag's guide line and the refresh period.
#include "gfx/Line.h"
#include "resources/SharedArt.h"
#include "tests/gui/EditorFixture.h"

namespace ort::test {
namespace {

using FaderDrag = EditorFixture;

// The speed fader's strip is {10, 8, 22, 108}: knob 12 x 13, half 6,
// travel 87, drag ends lo 14 and hi 102.
constexpr int kSpeedX = 16;
float speedAt(int y) { return static_cast<float>(102 - y) * (1.0f / 87.0f); }
// The level fader's strip is {50, 10, 170, 24}: knob 13 x 12, travel 107,
// ends lo 56 and hi 164.
constexpr int kLevelY = 17;
float levelAt(int x) { return static_cast<float>(x - 56) * (1.0f / 107.0f); }

TEST_F(FaderDrag, VerticalKnobSpansTheStripAndOneRowBelowIt) {
    const gfx::Bitmap& knob = *resources::sharedBitmap(resources::kVerticalKnob);
    hostSets(kSpeedParam, 1.0f);
    EXPECT_EQ(editor->speedFader()->knobRect(), (gfx::Rect{11, 9, 23, 22}));
    EXPECT_EQ(region({11, 9, 23, 22}), knob);

    hostSets(kSpeedParam, 0.0f);
    EXPECT_EQ(editor->speedFader()->knobRect(), (gfx::Rect{11, 96, 23, 109}));
    EXPECT_EQ(region({11, 96, 23, 109}), knob);
    // Where the knob was is background again.
    for (int y = 9; y < 22; ++y)
        for (int x = 11; x < 23; ++x) ASSERT_EQ(screen().pixel(x, y), editor->background().pixel(x, y)) << x << "," << y;
}

TEST_F(FaderDrag, HorizontalKnobPositions) {
    hostSets(Param::kLevel, 0.0f);
    EXPECT_EQ(editor->levelFader()->knobRect(), (gfx::Rect{50, 11, 63, 23}));
    EXPECT_EQ(region({50, 11, 63, 23}), *resources::sharedBitmap(resources::kHorizontalKnob));
    // At 1 the knob's right end lies under the level display, drawn after it.
    hostSets(Param::kLevel, 1.0f);
    EXPECT_EQ(editor->levelFader()->knobRect(), (gfx::Rect{157, 11, 170, 23}));
}

TEST_F(FaderDrag, PastTheTopWritesOneOnceUntilThePointerComesBack) {
    run({ScriptEvent::press(kSpeedX, 60), ScriptEvent::move(kSpeedX, 30), ScriptEvent::move(kSpeedX, 0),
         ScriptEvent::move(kSpeedX, -3), ScriptEvent::move(kSpeedX, 65535), ScriptEvent::move(kSpeedX, 15),
         ScriptEvent::move(kSpeedX, 50), ScriptEvent::release(kSpeedX, 50)});
    EXPECT_EQ(speedAt(15), 1.0f);
    EXPECT_EQ(automated(kSpeedParam), (std::vector<float>{speedAt(30), 1.0f, speedAt(50)}));
    EXPECT_EQ(effect->getParameter(kSpeedParam), speedAt(50));
}

TEST_F(FaderDrag, PastTheRightEndWritesOneOnce) {
    run({ScriptEvent::press(100, kLevelY), ScriptEvent::move(163, kLevelY), ScriptEvent::move(200, kLevelY),
         ScriptEvent::move(170, kLevelY), ScriptEvent::release(170, kLevelY)});
    // Exactly 1, though 107 x (1 / 107) is not.
    EXPECT_NE(levelAt(163), 1.0f);
    EXPECT_EQ(automated(Param::kLevel), (std::vector<float>{1.0f}));
}

TEST_F(FaderDrag, CtrlClickResetsToTheDefaultWithoutADrag) {
    hostSets(Param::kLevel, 0.9f);
    run({ScriptEvent::press(110, kLevelY, {false, true}), ScriptEvent::move(140, kLevelY),
         ScriptEvent::release(140, kLevelY)});
    EXPECT_EQ(automated(Param::kLevel), (std::vector<float>{0.5f}));
    EXPECT_EQ(effect->getParameter(Param::kLevel), 0.5f);
    EXPECT_EQ(idlePolls(), 0);
}

TEST_F(FaderDrag, CtrlShiftOnAnUnsyncableParameterStillDrags) {
    run({ScriptEvent::press(110, kLevelY, {true, true}), ScriptEvent::move(140, kLevelY),
         ScriptEvent::release(140, kLevelY)});
    EXPECT_EQ(effect->getParameter(Param::kLevel), levelAt(140));
    VstInt32 on = -1;
    VstInt32 colour = -1;
    editor->levelFader()->getKnobState(&on, &colour);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(colour, 4);
    EXPECT_FALSE(effect->isSyncOn(Param::kLevel));
}

TEST_F(FaderDrag, CtrlShiftOnASyncableParameterLightsTheKnob) {
    run({ScriptEvent::press(kSpeedX, 60, {true, true}), ScriptEvent::release(kSpeedX, 60)});
    EXPECT_TRUE(effect->isSyncOn(kSpeedParam));
    VstInt32 on = 0;
    VstInt32 colour = 0;
    editor->speedFader()->getKnobState(&on, &colour);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(colour, 1);
    editor->idle();
    EXPECT_EQ(region(editor->speedFader()->knobRect()), *resources::sharedBitmap(resources::kVerticalKnobLit1));
}

TEST_F(FaderDrag, FineDragTrailsThePointer) {
    // Shift: the knob moves by w / d of the distance per message, w = 12.
    run({ScriptEvent::press(kSpeedX, 60, {true, false}), ScriptEvent::move(kSpeedX, 60),
         ScriptEvent::move(kSpeedX, 20), ScriptEvent::release(kSpeedX, 20)});
    // First pass: p = -1, d = 610, f = 60 + 0 -> y 60. Second: y 20 from
    // p 60, d = 400: f = 60 + (20 - 60) * 12 / 400 = 58.8 -> 58.
    EXPECT_EQ(automated(kSpeedParam), (std::vector<float>{speedAt(60), speedAt(58)}));

    // Across the fader the distance counts too: 40 along and 40 across,
    // d = 565.7, f = 100 + 40 * 12 / 565.7 = 100.85, so the knob stays.
    run({ScriptEvent::press(100, kLevelY, {true, false}), ScriptEvent::move(100, kLevelY),
         ScriptEvent::move(140, kLevelY + 40), ScriptEvent::release(140, kLevelY + 40)});
    EXPECT_EQ(automated(Param::kLevel), (std::vector<float>{levelAt(100), levelAt(100)}));
}

TEST_F(FaderDrag, FineDragShowsAnXorGuideLineFromThePointerToTheKnob) {
    const gfx::Surface before = screen();
    std::vector<gfx::Surface> shown;
    std::vector<gfx::Rect> knobs;
    editor->afterPoll = [&] {
        shown.push_back(screen());
        knobs.push_back(editor->speedFader()->knobRect());
    };
    run({ScriptEvent::press(kSpeedX, 60, {true, false}), ScriptEvent::move(40, 40), ScriptEvent::move(45, 30),
         ScriptEvent::release(45, 30)});
    ASSERT_EQ(shown.size(), 3u);
    // Between the speed strip and the pad only the line is drawn: at each
    // step the one before is gone and the new one runs from the pointer to
    // the centre of the knob drawn with it.
    const gfx::Rect between{23, 0, 50, 114};
    const int pointer[2][2] = {{40, 40}, {45, 30}};
    for (int step = 1; step <= 2; ++step) {
        gfx::Surface expected = before;
        const gfx::Rect& k = knobs[static_cast<std::size_t>(step)];
        gfx::drawLine(expected, pointer[step - 1][0], pointer[step - 1][1], (k.left + k.right) / 2,
                      (k.top + k.bottom) / 2, gfx::colors::white, gfx::PenMode::xorPen);
        const gfx::Surface& actual = shown[static_cast<std::size_t>(step)];
        int lit = 0;
        for (int y = between.top; y < between.bottom; ++y)
            for (int x = between.left; x < between.right; ++x) {
                ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << "step " << step << " at " << x << "," << y;
                lit += actual.pixel(x, y) != before.pixel(x, y);
            }
        EXPECT_GT(lit, 10) << "step " << step;
    }
}

TEST_F(FaderDrag, FineDragsLeaveNoTraceOfTheGuideLine) {
    const gfx::Surface untouched = screen();
    // The last guide line crosses the speed display, which is drawn over
    // it at every step.
    run({ScriptEvent::press(kSpeedX, 60, {true, false}), ScriptEvent::move(60, 20), ScriptEvent::wait(1),
         ScriptEvent::move(70, 30), ScriptEvent::move(40, 90), ScriptEvent::wait(1), ScriptEvent::move(5, 10),
         ScriptEvent::move(40, 125), ScriptEvent::release(40, 125)});
    ASSERT_GE(automated(kSpeedParam).size(), 5u);
    const gfx::Surface afterDrag = screen();
    run({ScriptEvent::paintRequest()});
    EXPECT_EQ(afterDrag, screen());
    EXPECT_NE(afterDrag, untouched);

    run({ScriptEvent::press(110, kLevelY, {true, false}), ScriptEvent::move(150, 60), ScriptEvent::move(90, 40),
         ScriptEvent::release(90, 40)});
    const gfx::Surface afterLevel = screen();
    run({ScriptEvent::paintRequest()});
    EXPECT_EQ(afterLevel, screen());
}

TEST_F(FaderDrag, TheWholeEditorFollowsAtMostEveryTwoMilliseconds) {
    run({ScriptEvent::press(100, kLevelY), ScriptEvent::move(101, kLevelY), ScriptEvent::wait(2),
         ScriptEvent::move(102, kLevelY), ScriptEvent::wait(1), ScriptEvent::move(103, kLevelY),
         ScriptEvent::move(104, kLevelY), ScriptEvent::release(104, kLevelY)});
    // During the drag only the step 3 ms after the press updates (2 ms is
    // not more than 2 ms); the idle after the drag adds the one its writes
    // asked for.
    EXPECT_EQ(editor->updateCount, 2);
    EXPECT_EQ(automated(Param::kLevel).size(), 4u);
}

TEST_F(FaderDrag, KnobStatesReportedAsSet) {
    gui::Fader& fader = *editor->levelFader();
    for (VstInt32 colour = 0; colour < 4; ++colour) {
        fader.setKnobState(1, colour);
        VstInt32 on = 0;
        VstInt32 reported = 0;
        fader.getKnobState(&on, &reported);
        EXPECT_EQ(on, 1);
        EXPECT_EQ(reported, colour);
    }
    fader.setKnobState(0, 2);
    VstInt32 on = 1;
    VstInt32 reported = 0;
    fader.getKnobState(&on, &reported);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(reported, 4);
}

}  // namespace
}  // namespace ort::test
