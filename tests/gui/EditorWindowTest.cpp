// MyEditor: the shared rectangle, opening and closing against the library's
// window system, the press handler's modifier codes, the redraw policy and
// the about box.
#include "gfx/Fill.h"
#include "gui/ModifierCode.h"
#include "platform/MouseInput.h"
#include "resources/SharedArt.h"
#include "tests/gui/EditorFixture.h"

namespace ort::test {
namespace {

using Editor = EditorFixture;

// A point no control, file button or about area covers.
constexpr int kEmptyX = 235;
constexpr int kEmptyY = 5;

// The rectangle is fetched through the dispatcher without any open, and both instances are handed
// the same pointer, so it is one shared object.
TEST(EditorRect, ReportedBeforeOpenAndSharedByEveryInstance) {
    FakeHost host;
    EditorTestEffect first(FakeHost::callback());
    EditorTestEffect second(FakeHost::callback());
    ERect* a = nullptr;
    ERect* b = nullptr;
    EXPECT_EQ(first.dispatcher(effEditGetRect, 0, 0, &a, 0.0f), 1);
    EXPECT_EQ(second.dispatcher(effEditGetRect, 0, 0, &b, 0.0f), 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->top, 0);
    EXPECT_EQ(a->left, 0);
    EXPECT_EQ(a->bottom, 150);
    EXPECT_EQ(a->right, kTestEditorWidth);
    EXPECT_NE(first.getAeffect()->flags & effFlagsHasEditor, 0);
}

// The fixture has already opened one editor, so the count starts at 1. A second effect's open
// reuses the same window system and only raises the count.
TEST_F(Editor, WindowSystemIsHeldOnceWhileAnyEditorIsOpen) {
    gui::EditorLibrary& library = TestEditor::library();
    platform::WindowSystem* system = library.windowSystem.get();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(library.openEditors, 1);

    EditorTestEffect other(FakeHost::callback());
    char otherParent = 0;
    ASSERT_EQ(other.dispatcher(effEditOpen, 0, 0, &otherParent, 0.0f), 1);
    EXPECT_EQ(library.windowSystem.get(), system);
    EXPECT_EQ(library.openEditors, 2);

    editor->close();
    EXPECT_EQ(library.windowSystem.get(), system);
    EXPECT_EQ(library.openEditors, 1);
    // Hosts send a second close: it must not take the other editor's share.
    editor->close();
    EXPECT_EQ(library.openEditors, 1);
    EXPECT_NE(library.windowSystem, nullptr);

    // Closing the last holder drops the window system, and a repeated close leaves the count at
    // zero.
    other.dispatcher(effEditClose, 0, 0, nullptr, 0.0f);
    EXPECT_EQ(library.openEditors, 0);
    EXPECT_EQ(library.windowSystem, nullptr);
    other.dispatcher(effEditClose, 0, 0, nullptr, 0.0f);
    EXPECT_EQ(library.openEditors, 0);
}

// A second open on an already open editor adds no share, so one close brings the count back to
// zero.
TEST_F(Editor, OpenAgainWithoutCloseKeepsOneShare) {
    ASSERT_EQ(editor->open(&parent), 1);
    EXPECT_EQ(TestEditor::library().openEditors, 1);
    editor->close();
    EXPECT_EQ(TestEditor::library().openEditors, 0);
}

// The fixture's editor is closed first so the counts start from zero. A null parent then makes
// open return 0 without taking the window system.
TEST_F(Editor, OpenWithoutParentFailsAndHoldsNothing) {
    editor->close();
    EXPECT_EQ(editor->open(nullptr), 0);
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(TestEditor::library().openEditors, 0);
    EXPECT_EQ(TestEditor::library().windowSystem, nullptr);
}

// Destroying the effect while its editor is open gives back the editor's share, and with it the
// window system.
TEST_F(Editor, EndingTheEffectWithItsEditorOpenReleasesTheWindow) {
    effect.reset();
    EXPECT_EQ(TestEditor::library().openEditors, 0);
    EXPECT_EQ(TestEditor::library().windowSystem, nullptr);
}

TEST_F(Editor, EachPressRecordsItsModifierCodeForTheLibrary) {
    struct Case {
        platform::Modifiers keys;
        std::uint8_t code;
    };
    // Each press lands on the empty point so that no control handles it. With no keys the code is
    // 0, and each single-modifier query holds only when the stored code equals that modifier's
    // constant.
    const Case cases[] = {{{true, false}, 0x37}, {{false, true}, 0x3A}, {{true, true}, 0x38}, {{false, false}, 0}};
    for (const Case& c : cases) {
        run({ScriptEvent::press(kEmptyX, kEmptyY, c.keys), ScriptEvent::release(kEmptyX, kEmptyY)});
        EXPECT_EQ(editor->modifierCode(), c.code);
        EXPECT_EQ(TestEditor::library().modifierCode, c.code);
        EXPECT_EQ(editor->isCommandDown(), c.code == gui::kCommandCode);
        EXPECT_EQ(editor->isOptionDown(), c.code == gui::kOptionCode);
        EXPECT_EQ(editor->isShiftCodeDown(), c.code == gui::kShiftCode);
    }
}

// The press misses every control, so the later move changes no parameter and the host is neither
// automated nor polled.
TEST_F(Editor, ClickOutsideEveryControlStartsNoDrag) {
    run({ScriptEvent::press(kEmptyX, kEmptyY), ScriptEvent::move(100, 50), ScriptEvent::release(100, 50)});
    EXPECT_TRUE(editor->clickTrace.empty());
    EXPECT_EQ(automations(), 0);
    EXPECT_EQ(idlePolls(), 0);
    // Its release reached the window: the button is up again.
    EXPECT_FALSE(editor->mouseIsDown());
}

// The press at (110, 17) starts the level fader's drag, which consumes the release. A later click
// on empty space brings the button state back up.
TEST_F(Editor, AReleaseTakenByADragLeavesTheButtonDown) {
    run({ScriptEvent::press(110, 17), ScriptEvent::move(120, 17), ScriptEvent::release(120, 17)});
    EXPECT_EQ(automated(Param::kLevel).size(), 1u);
    EXPECT_TRUE(editor->mouseIsDown());
    run({ScriptEvent::press(kEmptyX, kEmptyY), ScriptEvent::release(kEmptyX, kEmptyY)});
    EXPECT_FALSE(editor->mouseIsDown());
}

// The high bit of a word is its sign; pointX reads the low word and pointY the high word. For
// example, 0x00280078 gives x 0x78 = 120 and y 0x28 = 40.
TEST(MouseWords, SixteenBitCoordinatesAreSigned) {
    EXPECT_EQ(platform::signedWord(0xFFFF), -1);
    EXPECT_EQ(platform::signedWord(0xFFFE), -2);
    EXPECT_EQ(platform::signedWord(0x8000), -32768);
    EXPECT_EQ(platform::signedWord(0x7FFF), 32767);
    EXPECT_EQ(platform::pointX(0xFFFEFFFFu), -1);
    EXPECT_EQ(platform::pointY(0xFFFEFFFFu), -2);
    EXPECT_EQ(platform::pointX(0x00280078u), 120);
    EXPECT_EQ(platform::pointY(0x00280078u), 40);
}

// Moving to 65535, 65534 during the level drag must read as (-1, -2), so the fader sees a point
// left of its strip and sends 0.
TEST_F(Editor, DragPositionsAboveTheWindowReadAsNegative) {
    run({ScriptEvent::press(110, 17), ScriptEvent::move(65535, 65534)});
    gui::Point mouse;
    editor->getMouse(&mouse);
    EXPECT_EQ(mouse.x, -1);
    EXPECT_EQ(mouse.y, -2);
    // Left of the strip: the level's low end.
    EXPECT_EQ(automated(Param::kLevel).back(), 0.0f);
}

// Painting magenta straight into the target and idling puts it on screen. A paint request then
// redraws everything and restores the earlier picture.
TEST_F(Editor, PaintRedrawsEverythingFromTheBackground) {
    const gfx::Surface before = screen();
    gfx::fillRect(editor->target(), {0, 0, kTestEditorWidth, kTestEditorHeight}, gfx::Color(0xFF00FF));
    editor->idle();
    EXPECT_NE(screen(), before);
    run({ScriptEvent::paintRequest()});
    EXPECT_EQ(screen(), before);
}

// An idle with nothing changed presents nothing, while a host change presents once. After close, a
// change followed by an idle leaves the knob where it was.
TEST_F(Editor, IdleDrawsOnlyWhatTheEffectChangedAndNothingWhileClosed) {
    const int presents = window().presentCount();
    editor->idle();
    EXPECT_EQ(window().presentCount(), presents);
    hostSets(Param::kLevel, 1.0f);
    EXPECT_EQ(window().presentCount(), presents + 1);
    EXPECT_EQ(editor->levelFader()->knobRect().left, 157);

    editor->close();
    effect->setParameter(Param::kLevel, 0.0f);
    editor->postUpdate();
    editor->idle();
    EXPECT_EQ(editor->levelFader()->knobRect().left, 157);
}

// A click in the about area shows the shared about picture exactly once.
TEST_F(Editor, AboutAreaShowsTheAboutPicture) {
    run({ScriptEvent::press(200, 90), ScriptEvent::release(200, 90)});
    EXPECT_EQ(window().aboutCount(), 1);
    EXPECT_EQ(window().lastAboutPicture(), *resources::sharedBitmap(resources::kAboutPicture));
}

TEST_F(Editor, SaveButtonWritesTheProgramToTheChosenFile) {
    const std::string path = ::testing::TempDir() + "editor_save_test.ort";
    // Removing the file first keeps a leftover from an earlier run from passing the size check.
    std::remove(path.c_str());
    window().answerNextFileDialog(path);
    run({ScriptEvent::press(60, 140), ScriptEvent::release(60, 140)});
    EXPECT_EQ(window().lastFileDialogMode(), platform::FileDialogMode::save);
    EXPECT_EQ(window().lastFileSuggestion(), "*.ort");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::fseek(file, 0, SEEK_END);
    EXPECT_EQ(std::ftell(file), 8 + 1832);
    std::fclose(file);
    std::remove(path.c_str());
}

// Dragging off the button before the release cancels it, so no dialog is asked for.
TEST_F(Editor, FileButtonReleasedOutsideOpensNoDialog) {
    run({ScriptEvent::press(60, 140), ScriptEvent::move(60, 100), ScriptEvent::release(60, 100)});
    EXPECT_FALSE(window().lastFileDialogMode().has_value());
}

}  // namespace
}  // namespace ort::test
