// Toggle buttons, value displays and the interpolation speed's steps.
#include "gfx/Text.h"
#include "gui/BitmapDrawing.h"
#include "gui/SpeedStep.h"
#include "gui/ToggleButton.h"
#include "resources/SharedArt.h"
#include "tests/gui/EditorFixture.h"

namespace ort::test {
namespace {

using Controls = EditorFixture;

// A click at this point hits the toggle bound to kLoadSpeed.
constexpr int kToggleX = 194;
constexpr int kToggleY = 124;
// The time display is {176, 40, 230, 53}.
constexpr int kTimeX = 200;

// Counts exact colour matches over the whole surface, which lets the time display's text be told
// apart as cream or light blue.
int countPixels(const gfx::Surface& s, gfx::Color color) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) n += s.pixel(x, y) == color;
    return n;
}

TEST_F(Controls, ToggleAtOneHalfDrawsOn) {
    // Level can hold 0.5 exactly; a toggle on it shows the on face with its
    // text in black there, and just below it the off face with white text.
    const gfx::Rect rect{4, 4, 40, 17};
    gui::ToggleButton toggle(effect.get(), editor, Param::kLevel, rect);
    toggle.setTexts("off", "on");
    // Builds the expected 36 by 13 face, matching the rectangle {4, 4, 40, 17}: the bitmap
    // stretched over it, with the text centred on top.
    auto face = [](int bitmap, const char* text, gfx::Color color) {
        gfx::Surface expected(36, 13);
        const gfx::Rect all{0, 0, 36, 13};
        gui::drawBitmapInRect(expected, all, *resources::sharedBitmap(bitmap));
        gfx::drawTextCentered(expected, all, text, color);
        return expected;
    };
    hostSets(Param::kLevel, 0.5f);
    toggle.draw();
    editor->idle();
    EXPECT_EQ(region(rect), face(resources::kButtonPressed, "on", gfx::colors::black));
    hostSets(Param::kLevel, 0.49f);
    // The value crossed from 0.5 down to 0.49, so drawIfChanged has a change to draw and the face
    // switches to off.
    toggle.drawIfChanged();
    editor->idle();
    EXPECT_EQ(region(rect), face(resources::kButtonReleased, "off", gfx::colors::white));
}

// The first click sends 1, the second sends 0. Once the host has set 1, a click sends 0 again, so
// the new value comes from the state shown and not from how many clicks came before.
TEST_F(Controls, ToggleClickTurnsItToTheOtherStateFromTheOneShown) {
    run({ScriptEvent::press(kToggleX, kToggleY), ScriptEvent::release(kToggleX, kToggleY)});
    EXPECT_EQ(automated(Param::kLoadSpeed), (std::vector<float>{1.0f}));
    run({ScriptEvent::press(kToggleX, kToggleY), ScriptEvent::release(kToggleX, kToggleY)});
    EXPECT_EQ(automated(Param::kLoadSpeed), (std::vector<float>{1.0f, 0.0f}));
    // Turned on by the host, it shows on; one click turns it off.
    hostSets(Param::kLoadSpeed, 1.0f);
    run({ScriptEvent::press(kToggleX, kToggleY), ScriptEvent::release(kToggleX, kToggleY)});
    EXPECT_EQ(automated(Param::kLoadSpeed), (std::vector<float>{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(effect->getParameter(Param::kLoadSpeed), 0.0f);
}

// Starting at 0.25, each pixel moved upward adds 0.01 and moving back down subtracts it. The
// repeated move to y 44 sends nothing, which leaves three automations in total.
TEST_F(Controls, UnsynchronisedDisplayStepsOnEveryPixel) {
    run({ScriptEvent::press(kTimeX, 46), ScriptEvent::move(kTimeX, 45), ScriptEvent::move(kTimeX, 44),
         ScriptEvent::move(kTimeX, 44), ScriptEvent::move(kTimeX, 45), ScriptEvent::release(kTimeX, 45)});
    const float up1 = 0.25f + 0.01f;
    const float up2 = up1 + 0.01f;
    EXPECT_EQ(automated(Param::kTime), (std::vector<float>{up1, up2, up2 - 0.01f}));
}

// With sync on, moves of 4 and 5 pixels (50 to 46, then 45) leave the note unchanged. A move of 6
// pixels (50 to 44) lowers it by one.
TEST_F(Controls, SynchronisedDisplayNeedsMoreThanFivePixelsPerStep) {
    effect->setSyncOn(Param::kTime, true);
    const VstInt32 note = effect->getSyncNote(Param::kTime);
    run({ScriptEvent::press(kTimeX, 50), ScriptEvent::move(kTimeX, 46), ScriptEvent::move(kTimeX, 45),
         ScriptEvent::release(kTimeX, 45)});
    EXPECT_EQ(effect->getSyncNote(Param::kTime), note);
    run({ScriptEvent::press(kTimeX, 50), ScriptEvent::move(kTimeX, 44), ScriptEvent::release(kTimeX, 44)});
    EXPECT_EQ(effect->getSyncNote(Param::kTime), note - 1);
}

TEST_F(Controls, SynchronisedValuesShowInLightBlue) {
    const gfx::Rect time{176, 40, 230, 53};
    EXPECT_GT(countPixels(region(time), gfx::colors::cream), 0);
    EXPECT_EQ(countPixels(region(time), gfx::colors::lightBlue), 0);
    // A press with both modifiers held turns sync on, and getState then reports on = 1 and colour
    // = 1.
    run({ScriptEvent::press(kTimeX, 46, {true, true}), ScriptEvent::release(kTimeX, 46)});
    EXPECT_TRUE(effect->isSyncOn(Param::kTime));
    VstInt32 on = 0;
    VstInt32 colour = 0;
    editor->timeDisplay()->getState(&on, &colour);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(colour, 1);
    EXPECT_EQ(countPixels(region(time), gfx::colors::cream), 0);
    EXPECT_GT(countPixels(region(time), gfx::colors::lightBlue), 0);
}

// The shown seconds are stepped by 0.1, or by 1 when the flag is true, then divided by 30 and
// clamped to between 0 and 1. For example, 29.5 + 1 clamps to 1, and 0.0 - 0.1 clamps to 0. Text
// with no number, null and "nan" all step from 0, giving 0.1/30, while 1e30 clamps to 1.
TEST(SpeedStep, TenthsOfASecondOrWholeSecondsWithinThirty) {
    EXPECT_EQ(gui::steppedSpeed("2.0 s", 1, false), 2.1f / 30.0f);
    EXPECT_EQ(gui::steppedSpeed("2.0 s", -1, false), 1.9f / 30.0f);
    EXPECT_EQ(gui::steppedSpeed("2.0 s", 1, true), 3.0f / 30.0f);
    EXPECT_EQ(gui::steppedSpeed("29.5 s", 1, true), 1.0f);
    EXPECT_EQ(gui::steppedSpeed("0.0 s", -1, false), 0.0f);
    EXPECT_EQ(gui::steppedSpeed("no number", 1, false), 0.1f / 30.0f);
    EXPECT_EQ(gui::steppedSpeed(nullptr, 1, false), 0.1f / 30.0f);
    EXPECT_EQ(gui::steppedSpeed("nan", 1, false), 0.1f / 30.0f);
    EXPECT_EQ(gui::steppedSpeed("1e30", 1, false), 1.0f);
}

TEST_F(Controls, SpeedDisplayStepsTheShownNumber) {
    // The speed display {4, 114, 44, 127} shows "2.0 s"; Shift steps by 1 s.
    run({ScriptEvent::press(20, 120), ScriptEvent::move(20, 119), ScriptEvent::release(20, 119)});
    EXPECT_EQ(automated(kSpeedParam), (std::vector<float>{2.1f / 30.0f}));
    // After the first drag the display shows 2.1 s. The Shift drag downward takes away one whole
    // second, so the last value sent is 1.1/30.
    run({ScriptEvent::press(20, 120, {true, false}), ScriptEvent::move(20, 125), ScriptEvent::release(20, 125)});
    EXPECT_EQ(automated(kSpeedParam).back(), 1.1f / 30.0f);
}

}  // namespace
}  // namespace ort::test
