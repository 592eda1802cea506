// How a plug-in editor builds its controls from the item table and hands a
// click to every control under it.
#include "gui/ItemTable.h"
#include "tests/gui/EditorFixture.h"

namespace ort::test {
namespace {

using Protocol = EditorFixture;

TEST(ItemTable, RectanglesAreWrittenTopLeftBottomRight) {
    gui::ItemTable table;
    table.set(2, 10, 20, 30, 40);
    EXPECT_EQ(table.count(), 2);
    gfx::Rect r;
    bool hidden = true;
    ASSERT_TRUE(table.lookup(2, r, hidden));
    EXPECT_FALSE(hidden);
    EXPECT_EQ(r, (gfx::Rect{20, 10, 40, 30}));
    EXPECT_FALSE(table.lookup(0, r, hidden));
    EXPECT_FALSE(table.lookup(3, r, hidden));
    table.set(0, 1, 1, 2, 2);
    table.set(-5, 1, 1, 2, 2);
    EXPECT_EQ(table.count(), 2);
}

TEST_F(Protocol, AnItemTheEditorDoesNotNameBuildsNothing) {
    // Eleven items; item 9 covers the whole window but names no control.
    EXPECT_EQ(editor->itemsBuilt, 12);
    run({ScriptEvent::press(235, 5), ScriptEvent::release(235, 5)});
    EXPECT_TRUE(editor->clickTrace.empty());
}

TEST_F(Protocol, OverlappingControlsBothTakeTheClickInDispatchOrder) {
    // The level fader ends at x 170, its display starts at 160.
    run({ScriptEvent::press(165, 17), ScriptEvent::move(120, 17), ScriptEvent::release(120, 17),
         ScriptEvent::move(120, 10), ScriptEvent::move(120, 3)});
    EXPECT_EQ(editor->clickTrace, (std::vector<int>{kLevelFaderItem, kLevelDisplayItem}));
    // The fader's drag took the release, so the button is up: the display's
    // drag ends at its first poll instead of stepping while the pointer
    // moves on without the button.
    EXPECT_EQ(automated(Param::kLevel), (std::vector<float>{64.0f * (1.0f / 107.0f)}));
}

TEST_F(Protocol, HoldingStillPollsTheHostAndWritesNothing) {
    run({ScriptEvent::press(110, 17), ScriptEvent::wait(1), ScriptEvent::wait(1), ScriptEvent::wait(1),
         ScriptEvent::release(110, 17)});
    // The first pass writes the press position; the still ones only poll.
    EXPECT_EQ(automated(Param::kLevel), (std::vector<float>{54.0f * (1.0f / 107.0f)}));
    EXPECT_EQ(idlePolls(), 2);
}

TEST_F(Protocol, EveryStepOfADragIsShown) {
    const int presents = window().presentCount();
    run({ScriptEvent::press(110, 17), ScriptEvent::move(111, 17), ScriptEvent::move(112, 17),
         ScriptEvent::move(113, 17), ScriptEvent::release(113, 17)});
    EXPECT_GE(window().presentCount(), presents + 3);
}

}  // namespace
}  // namespace ort::test
