// The preset grid and chain in the test editor: geometry and drawing, the
// three click modes, the chain's drag, what the host is told, and what the
// effect tells the editor (slot states, "Load n", progress) across threads.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "gui/BitmapDrawing.h"
#include "gui/MyPreset.h"
#include "gui/MySuperPreset.h"
#include "resources/SharedArt.h"
#include "tests/gui/EditorFixture.h"

namespace ort::test {
namespace {

using PresetGrid = EditorFixture;
using platform::Modifiers;

// The grid's rectangle is {236, 4, 326, 130}: columns 45 wide, rows 14
// high; the bar at x 280 from y 115 upward over 111 pixels. The chain's is
// {166, 132, 326, 146}: 20-pixel cells 20 apart.
constexpr int kCellX[2] = {258, 303};
int cellY(int row) { return 4 + 14 * row + 7; }
constexpr int kChainY = 139;
int chainX(int step) { return 176 + 20 * step; }

// A pixel of `bitmap` as drawn into a rectangle of `size`, away from the text.
gfx::Color face(int bitmap, const gfx::Rect& size) {
    gfx::Surface drawn(size.right - size.left, size.bottom - size.top);
    gui::drawBitmapInRect(drawn, {0, 0, drawn.width(), drawn.height()}, *resources::sharedBitmap(bitmap));
    return drawn.pixel(1, 1);
}

ScriptEvent clickAt(int x, int y, Modifiers keys = {}) { return ScriptEvent::press(x, y, keys); }
constexpr Modifiers kCtrl{false, true};
constexpr Modifiers kCtrlShift{true, true};

// `frames` of silence through the effect, as the host's audio thread would.
void play(EditorTestEffect& effect, int frames) {
    std::vector<float> in(static_cast<std::size_t>(frames) + 1, 0.0f), left(in.size()), right(in.size());
    float* inputs[1] = {in.data()};
    float* outputs[2] = {left.data(), right.data()};
    effect.processReplacing(inputs, outputs, frames);
}

std::vector<VstInt32> gestureCalls(const FakeHost& host) {
    std::vector<VstInt32> opcodes;
    for (const HostCall& call : host.calls)
        if (call.opcode == audioMasterBeginEdit || call.opcode == audioMasterAutomate || call.opcode == audioMasterEndEdit)
            opcodes.push_back(call.opcode);
    return opcodes;
}

TEST_F(PresetGrid, CellsTitleAndBarFollowTheRectangle) {
    gui::MyPreset& grid = *editor->presetGrid();
    EXPECT_EQ(grid.cell(0), (gfx::Rect{236, 4, 281, 18}));
    EXPECT_EQ(grid.cell(7), (gfx::Rect{236, 102, 281, 116}));
    EXPECT_EQ(grid.cell(8), (gfx::Rect{281, 4, 326, 18}));
    EXPECT_EQ(grid.titleRect(), (gfx::Rect{236, 116, 326, 130}));
    EXPECT_STREQ(grid.title(), "     ");
    // Empty cells show the released face; at rest the bar is black all the way.
    EXPECT_EQ(screen().pixel(237, 5), face(resources::kButtonReleased, grid.cell(0)));
    // No morph runs: the bar is white all the way.
    for (int y = 5; y <= 115; ++y) ASSERT_EQ(screen().pixel(280, y), gfx::colors::white) << y;

    grid.setProgress(0.5f);
    grid.drawProgressBar();
    editor->idle();
    // trunc(111 x 0.5) = 55 white pixels from the bottom, black above.
    for (int y = 61; y <= 115; ++y) ASSERT_EQ(screen().pixel(280, y), gfx::colors::white) << y;
    for (int y = 5; y <= 60; ++y) ASSERT_EQ(screen().pixel(280, y), gfx::colors::black) << y;

    gui::MySuperPreset& chain = *editor->presetChain();
    EXPECT_EQ(chain.cell(0), (gfx::Rect{166, 132, 186, 146}));
    EXPECT_EQ(chain.cell(7), (gfx::Rect{306, 132, 326, 146}));
}

TEST_F(PresetGrid, CtrlStoresPlainRecallsCtrlShiftClears) {
    hostSets(Param::kLevel, 0.25f);
    host.calls.clear();
    run({clickAt(kCellX[0], cellY(3), kCtrl), ScriptEvent::release(kCellX[0], cellY(3))});
    gui::MyPreset& grid = *editor->presetGrid();
    EXPECT_TRUE(grid.isFull(3));
    EXPECT_STREQ(grid.title(), "Save 4");
    EXPECT_EQ(effect->program(0).presets[3].origin, kOriginSaved);
    EXPECT_EQ(effect->program(0).presets[3].level, 0.25f);
    EXPECT_EQ(screen().pixel(237, cellY(3) - 6), face(resources::kButtonPressed, grid.cell(3)));
    // No parameter changed, but what the host saves did.
    EXPECT_EQ(automations(), 0);
    EXPECT_EQ(host.count(audioMasterUpdateDisplay), 1);

    hostSets(Param::kLevel, 0.75f);
    host.calls.clear();
    run({clickAt(kCellX[0], cellY(3)), ScriptEvent::release(kCellX[0], cellY(3))});
    EXPECT_EQ(automated(kPresetParam), (std::vector<float>{static_cast<float>(3.5 / 15.0)}));
    EXPECT_EQ(gestureCalls(host), (std::vector<VstInt32>{audioMasterBeginEdit, audioMasterAutomate, audioMasterEndEdit}));
    EXPECT_STREQ(grid.title(), "Load 4");

    run({clickAt(kCellX[0], cellY(3), kCtrlShift), ScriptEvent::release(kCellX[0], cellY(3))});
    EXPECT_FALSE(grid.isFull(3));
    EXPECT_STREQ(grid.title(), "Reset 4");
    EXPECT_EQ(effect->program(0).presets[3].origin, kOriginInitial);
}

TEST_F(PresetGrid, LastSlotSendsAValueInsideTheRangeThatLoadsIt) {
    hostSets(kSpeedParam, 0.0f);
    host.calls.clear();
    run({clickAt(kCellX[1], cellY(7)), ScriptEvent::release(kCellX[1], cellY(7))});
    ASSERT_EQ(automated(kPresetParam), (std::vector<float>{1.0f}));
    for (int slot = 0; slot < 15; ++slot)
        EXPECT_EQ(static_cast<int>(15.0f * gui::MyPreset::recallValue(slot)), slot) << slot;
    // The morph with no slide time lands on preset 15 at the next block.
    play(*effect, 1);
    EXPECT_EQ(effect->getParameter(Param::kLevel), 1.0f);
    // A second click on the slot the parameter already holds recalls it again.
    hostSets(Param::kLevel, 0.25f);
    run({clickAt(kCellX[1], cellY(7)), ScriptEvent::release(kCellX[1], cellY(7))});
    play(*effect, 1);
    EXPECT_EQ(effect->getParameter(Param::kLevel), 1.0f);
}

TEST_F(PresetGrid, DragFollowsTheCellsAndAReleaseOutsideSelectsNothing) {
    gui::MyPreset& grid = *editor->presetGrid();
    bool sawSecondPressed = false;
    editor->afterPoll = [&] { sawSecondPressed |= grid.isPressed(1) && !grid.isPressed(0); };
    run({clickAt(kCellX[0], cellY(0)), ScriptEvent::move(kCellX[0], cellY(1)), ScriptEvent::move(200, 60),
         ScriptEvent::release(200, 60)});
    EXPECT_TRUE(sawSecondPressed);
    for (int slot = 0; slot < gui::MyPreset::kSlots; ++slot) EXPECT_FALSE(grid.isPressed(slot));
    EXPECT_EQ(automations(), 0);
    EXPECT_STREQ(grid.title(), "     ");
}

TEST_F(PresetGrid, ChainStepsMoveByFourPixelsAndTheEndsAreNeverOff) {
    // Step 3 up two presets, step 0 down from 0, step 4 down twice to off.
    run({clickAt(chainX(3), kChainY), ScriptEvent::move(chainX(3), kChainY - 5), ScriptEvent::move(chainX(3), kChainY - 7),
         ScriptEvent::move(chainX(3), kChainY - 10), ScriptEvent::release(chainX(3), kChainY - 10)});
    run({clickAt(chainX(0), kChainY), ScriptEvent::move(chainX(0), kChainY + 5), ScriptEvent::release(chainX(0), kChainY + 5)});
    effect->setChainStep(4, 0);
    run({clickAt(chainX(4), kChainY), ScriptEvent::move(chainX(4), kChainY + 5), ScriptEvent::move(chainX(4), kChainY + 10),
         ScriptEvent::release(chainX(4), kChainY + 10)});
    run({clickAt(chainX(7), kChainY), ScriptEvent::move(chainX(7), kChainY + 5), ScriptEvent::release(chainX(7), kChainY + 5)});
    EXPECT_EQ(effect->chainStep(3), 5);
    EXPECT_EQ(effect->chainStep(0), 0);
    EXPECT_EQ(effect->chainStep(4), -1);
    EXPECT_EQ(effect->chainStep(7), 6);
    EXPECT_EQ(automations(), 0);
    EXPECT_EQ(host.count(audioMasterUpdateDisplay), 3);

    // A saved file holds the chain the editor shows.
    char path[] = "/tmp/ort-chain-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    ASSERT_TRUE(effect->savePresetFile(path));
    std::FILE* file = std::fopen(path, "rb");
    ASSERT_NE(file, nullptr);
    int32_t chain[8];
    std::fseek(file, 8 + 24, SEEK_SET);
    ASSERT_EQ(std::fread(chain, sizeof chain, 1, file), 1u);
    std::fclose(file);
    std::remove(path);
    EXPECT_EQ(std::vector<int32_t>(chain, chain + 8), (std::vector<int32_t>{0, 1, 2, 5, -1, 5, 6, 6}));
}

TEST_F(PresetGrid, EffectChangesReachTheGridOnlyInIdle) {
    // Preset 5 stored in program 0 only.
    run({clickAt(kCellX[0], cellY(5), kCtrl), ScriptEvent::release(kCellX[0], cellY(5))});
    gui::MyPreset& grid = *editor->presetGrid();
    effect->setProgram(1);
    EXPECT_TRUE(grid.isFull(5));
    editor->idle();
    EXPECT_FALSE(grid.isFull(5));
    effect->setProgram(0);
    editor->idle();
    EXPECT_TRUE(grid.isFull(5));

    // Host automation of "preset" on another thread while the editor is
    // open: nothing is drawn or shown there; the next idle shows it.
    hostSets(kSpeedParam, 0.5f);
    const int presents = window().presentCount();
    const gfx::Surface before = screen();
    std::thread automation([&] { effect->setParameter(kPresetParam, 0.5f); });
    automation.join();
    EXPECT_EQ(window().presentCount(), presents);
    EXPECT_EQ(screen(), before);
    EXPECT_STREQ(grid.title(), "Save 6");
    editor->idle();
    EXPECT_STREQ(grid.title(), "Load 8");

    // The morph's progress reaches the bar at each update: 3 of its 15 s.
    play(*effect, 3 * 44100);
    editor->idle();
    EXPECT_FLOAT_EQ(grid.progress(), 0.2f);
    EXPECT_EQ(screen().pixel(280, 115 - 21), gfx::colors::white);
    EXPECT_EQ(screen().pixel(280, 115 - 23), gfx::colors::black);
}

TEST_F(PresetGrid, DragsAreWrappedInBeginAndEndEditPerParameter) {
    run({ScriptEvent::press(60, 17), ScriptEvent::move(80, 17), ScriptEvent::move(90, 17), ScriptEvent::release(90, 17)});
    const std::vector<VstInt32> fader = gestureCalls(host);
    ASSERT_GE(fader.size(), 4u);
    EXPECT_EQ(fader.front(), audioMasterBeginEdit);
    EXPECT_EQ(fader.back(), audioMasterEndEdit);
    EXPECT_EQ(host.count(audioMasterBeginEdit), 1);

    host.calls.clear();
    run({ScriptEvent::press(70, 70), ScriptEvent::move(80, 90), ScriptEvent::release(80, 90)});
    std::vector<VstInt32> begun;
    std::vector<VstInt32> ended;
    for (const HostCall& call : host.calls) {
        if (call.opcode == audioMasterBeginEdit) begun.push_back(call.index);
        if (call.opcode == audioMasterEndEdit) ended.push_back(call.index);
    }
    EXPECT_EQ(begun, (std::vector<VstInt32>{Param::kTime, Param::kTone}));
    EXPECT_EQ(ended, begun);
}

}  // namespace
}  // namespace ort::test
