// The two-dimensional fader: cursor positions, the axis lock, the fine drag
// and the icon states.
#include "gfx/Blit.h"
#include "gfx/Icon.h"
#include "resources/SharedArt.h"
#include "tests/gui/EditorFixture.h"

namespace ort::test {
namespace {

using Pad = EditorFixture;

// The pad is {50, 30, 170, 110}: 120 x 80, travel 104 x 64; drag ends x 58
// to 162, y 38 to 102.
const gfx::Rect kPad{50, 30, 170, 110};

// What the pad shows with the cursor icon at (left, top) of the pad.
gfx::Surface padWithIcon(const gfx::Surface& background, int left, int top, int icon) {
    gfx::Surface expected(120, 80);
    gfx::copyRect(expected, 0, 0, 120, 80, background, kPad.left, kPad.top);
    gfx::drawIcon(expected, left, top, *resources::sharedIcon(icon));
    return expected;
}

TEST_F(Pad, CursorSitsInTheCornersAtTheEndsOfBothRanges) {
    hostSets(Param::kTime, 0.0f);
    hostSets(Param::kTone, 0.0f);
    EXPECT_EQ(region(kPad), padWithIcon(editor->background(), 0, 64, 128));
    hostSets(Param::kTime, 1.0f);
    hostSets(Param::kTone, 1.0f);
    EXPECT_EQ(region(kPad), padWithIcon(editor->background(), 104, 0, 128));
}

TEST_F(Pad, DragReachesBothEndsOfBothRanges) {
    // Each pixel is one step with the cursor's centre under the pointer, up
    // to the corners, where the values are exactly 1 and 0.
    run({ScriptEvent::press(100, 70), ScriptEvent::move(161, 39), ScriptEvent::move(162, 38),
         ScriptEvent::move(200, 0), ScriptEvent::release(200, 0)});
    EXPECT_EQ(automated(Param::kTime), (std::vector<float>{103.0f * (1.0f / 104.0f), 1.0f}));
    EXPECT_EQ(automated(Param::kTone), (std::vector<float>{63.0f * (1.0f / 64.0f), 1.0f}));
    EXPECT_EQ(region(kPad), padWithIcon(editor->background(), 104, 0, 128));

    run({ScriptEvent::press(100, 70), ScriptEvent::move(58, 102), ScriptEvent::move(-5, 65535),
         ScriptEvent::move(0, 300), ScriptEvent::release(0, 300)});
    EXPECT_EQ(effect->getParameter(Param::kTime), 0.0f);
    EXPECT_EQ(effect->getParameter(Param::kTone), 0.0f);
    EXPECT_EQ(region(kPad), padWithIcon(editor->background(), 0, 64, 128));
}

TEST_F(Pad, CtrlLocksTheDragToTheAxisThatDiffersMore) {
    hostSets(Param::kTime, 0.25f);
    hostSets(Param::kTone, 0.5f);
    // The cursor's centre is at y 70 (tone 0.5); a click to its right at the
    // same height differs in x only.
    run({ScriptEvent::press(140, 70, {false, true}), ScriptEvent::move(130, 50), ScriptEvent::move(120, 90),
         ScriptEvent::release(120, 90)});
    EXPECT_TRUE(automated(Param::kTone).empty());
    EXPECT_EQ(effect->getParameter(Param::kTone), 0.5f);
    EXPECT_EQ(automated(Param::kTime),
              (std::vector<float>{72.0f * (1.0f / 104.0f), 62.0f * (1.0f / 104.0f)}));
}

TEST_F(Pad, WithoutCtrlBothAxesFollow) {
    run({ScriptEvent::press(100, 70), ScriptEvent::move(110, 60), ScriptEvent::release(110, 60)});
    EXPECT_EQ(automated(Param::kTone), (std::vector<float>{42.0f * (1.0f / 64.0f)}));
    EXPECT_EQ(automated(Param::kTime), (std::vector<float>{52.0f * (1.0f / 104.0f)}));
}

TEST_F(Pad, HoldingStillPollsOncePerMessageAndWritesNothing) {
    run({ScriptEvent::press(100, 70), ScriptEvent::move(100, 70), ScriptEvent::wait(1), ScriptEvent::wait(1),
         ScriptEvent::release(100, 70)});
    // The first pass writes both axes; the two still passes only poll.
    EXPECT_EQ(automations(), 2);
    EXPECT_EQ(idlePolls(), 2);
}

TEST_F(Pad, FineDragTrailsThePointerOnBothAxes) {
    // The second message is 30 up and 40 right of the cursor: d = 500, so
    // each axis moves by 16 / 500 of its distance.
    run({ScriptEvent::press(100, 70, {true, false}), ScriptEvent::move(100, 70), ScriptEvent::move(140, 40),
         ScriptEvent::release(140, 40)});
    EXPECT_EQ(automated(Param::kTone), (std::vector<float>{32.0f * (1.0f / 64.0f), 33.0f * (1.0f / 64.0f)}));
    EXPECT_EQ(automated(Param::kTime), (std::vector<float>{42.0f * (1.0f / 104.0f), 43.0f * (1.0f / 104.0f)}));
}

TEST_F(Pad, FineDragLeavesNoGuideLine) {
    run({ScriptEvent::press(100, 70, {true, false}), ScriptEvent::move(160, 40), ScriptEvent::move(60, 100),
         ScriptEvent::release(60, 100)});
    ASSERT_GE(automations(), 2);
    const gfx::Surface after = region(kPad);
    const float time = effect->getParameter(Param::kTime);
    const float tone = effect->getParameter(Param::kTone);
    const int left = static_cast<int>(8.0f + time * 104.0f - 8.0f);
    const int top = static_cast<int>(72.0f - tone * 64.0f - 8.0f);
    EXPECT_EQ(after, padWithIcon(editor->background(), left, top, 128));
}

TEST_F(Pad, IconsFollowTheAxisStates) {
    gui::MyFader2D& pad = *editor->pad();
    EXPECT_EQ(pad.iconId(), 128);
    pad.setState(1, 0, 0);
    EXPECT_EQ(pad.iconId(), 127);
    pad.setState(1, 2, 1);
    EXPECT_EQ(pad.iconId(), 131);
    pad.setState(1, 1, 1);
    EXPECT_EQ(pad.iconId(), 128);
    VstInt32 on = 0;
    VstInt32 colour = 0;
    pad.getState(&on, &colour);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(colour, 1);
    // An axis that already has the colour changes nothing, not even the icon.
    pad.setState(1, 2, 1);
    EXPECT_EQ(pad.iconId(), 128);
    EXPECT_EQ(pad.axisState(0), 0);
    EXPECT_EQ(pad.axisState(1), 2);
    pad.setState(0, 0, 1);
    EXPECT_EQ(pad.iconId(), 127);
    pad.getState(&on, &colour);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(colour, 4);
    // Colours and axes that name nothing change nothing.
    pad.setState(1, 7, 0);
    pad.setState(1, 2, 5);
    EXPECT_EQ(pad.iconId(), 127);
    editor->idle();
    const int left = static_cast<int>(8.0f + 0.25f * 104.0f - 8.0f);
    EXPECT_EQ(region(kPad), padWithIcon(editor->background(), left, 32, 127));
}

}  // namespace
}  // namespace ort::test
