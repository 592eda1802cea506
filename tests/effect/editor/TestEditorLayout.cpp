/*
 * Paints the test editor's background from the same item table that places its controls, so the
 * painted slots, pad field and labels line up with the controls by construction. fillTestItems
 * fills the table, and paintBackground reads it back to place each groove, field and label.
 * testEditorBackground paints the bitmap once, on its first call, and hands out that same bitmap
 * after that.
 */
#include "tests/effect/editor/TestEditorLayout.h"

#include "gfx/Fill.h"
#include "gfx/Line.h"
#include "gfx/Text.h"

namespace ort::test {
namespace {

constexpr gfx::Color kPanelTop(0x2B3036);
constexpr gfx::Color kPanelBottom(0x1B1E22);
constexpr gfx::Color kSlot(0x0E1012);
constexpr gfx::Color kSlotEdge(0x3A4047);
constexpr gfx::Color kLabel(0x9AA3AD);
constexpr gfx::Color kGrid(0x262B31);

gfx::Rect item(const gui::ItemTable& table, int number) {
    gfx::Rect r;
    bool hidden = false;
    // The hidden flag is read and dropped: a hidden item still gets its rectangle painted.
    table.lookup(number, r, hidden);
    return r;
}

void label(gfx::Surface& s, const gfx::Rect& r, const char* text) { gfx::drawTextCentered(s, r, text, kLabel); }

gfx::Bitmap paintBackground() {
    gui::ItemTable table;
    fillTestItems(table);
    gfx::Bitmap s(kTestEditorWidth, kTestEditorHeight);
    for (int y = 0; y < s.height(); ++y) {
        // t runs from 0 on the top row to exactly 256 on the bottom row, because the divisor is
        // height - 1. So the two ends get exactly kPanelTop and kPanelBottom. With the height of
        // 150, row 74 gives t = 18944 / 149 = 127, about halfway.
        const int t = y * 256 / (s.height() - 1);
        auto channel = [t](int a, int b) { return a + (b - a) * t / 256; };
        gfx::fillRect(s, {0, y, s.width(), y + 1},
                      gfx::Color::fromRgb(channel(kPanelTop.red(), kPanelBottom.red()),
                                          channel(kPanelTop.green(), kPanelBottom.green()),
                                          channel(kPanelTop.blue(), kPanelBottom.blue())));
    }
    gfx::frameRect(s, s.bounds(), kSlot);

    // Fader slots: a dark groove along the middle of each strip.
    const gfx::Rect speed = item(table, kSpeedFaderItem);
    // The speed fader is vertical, so its groove is a 3-pixel column centred on the strip, inset 2
    // pixels at each end. It is framed one pixel further out.
    const int sx = (speed.left + speed.right) / 2;
    gfx::fillRect(s, {sx - 1, speed.top + 2, sx + 2, speed.bottom - 2}, kSlot);
    gfx::frameRect(s, {sx - 2, speed.top + 1, sx + 3, speed.bottom - 1}, kSlotEdge);
    const gfx::Rect level = item(table, kLevelFaderItem);
    // The level fader is horizontal, so its groove is a 3-pixel row across the strip's middle.
    const int ly = (level.top + level.bottom) / 2;
    gfx::fillRect(s, {level.left + 2, ly - 1, level.right - 2, ly + 2}, kSlot);
    gfx::frameRect(s, {level.left + 1, ly - 2, level.right - 1, ly + 3}, kSlotEdge);

    // The 2-D field: a dark square with a quiet grid.
    const gfx::Rect pad = item(table, kPadItem);
    gfx::fillRect(s, pad, kSlot);
    for (int x = pad.left + 20; x < pad.right; x += 20) gfx::drawLine(s, x, pad.top + 1, x, pad.bottom - 1, kGrid);
    // Vertical grid lines count from the left edge and horizontal ones from the bottom edge, so
    // the grid is anchored at the bottom-left corner. The frame drawn next covers the lines' ends.
    for (int y = pad.bottom - 20; y > pad.top; y -= 20) gfx::drawLine(s, pad.left + 1, y, pad.right - 1, y, kGrid);
    gfx::frameRect(s, pad, kSlotEdge);

    label(s, {pad.left, pad.bottom, pad.right, pad.bottom + 12}, "time / tone");
    const gfx::Rect speedText = item(table, kSpeedDisplayItem);
    label(s, {speedText.left, speedText.bottom, speedText.right, speedText.bottom + 12}, "speed");
    const gfx::Rect time = item(table, kTimeDisplayItem);
    label(s, {time.left, time.bottom, time.right, time.bottom + 12}, "time");
    const gfx::Rect levelText = item(table, kLevelDisplayItem);
    label(s, {levelText.left, levelText.bottom, levelText.right, levelText.bottom + 12}, "level");
    const gfx::Rect toggle = item(table, kLoadSpeedItem);
    // The toggle is only 13 pixels wide, so its label strip is widened by 10 on each side to fit
    // the text.
    label(s, {toggle.left - 10, toggle.bottom, toggle.right + 10, toggle.bottom + 12}, "l.spd");
    const gfx::Rect about = item(table, kAboutItem);
    gfx::drawTextCentered(s, about, "ORT test", gfx::colors::cream);
    return s;
}

}  // namespace

int fillTestItems(gui::ItemTable& table) {
    table.set(kSpeedFaderItem, 8, 10, 108, 22);
    table.set(kSpeedDisplayItem, 114, 4, 127, 44);
    table.set(kLevelFaderItem, 10, 50, 24, 170);
    table.set(kLevelDisplayItem, 10, 160, 24, 230);
    table.set(kTimeDisplayItem, 40, 176, 53, 230);
    table.set(kPadItem, 30, 50, 110, 170);
    table.set(kLoadSpeedItem, 118, 188, 131, 201);
    table.set(kAboutItem, 72, 176, 104, 230);
    // The item named kUnusedItem is still entered in the table, and is counted by table.count().
    table.set(kUnusedItem, 0, 0, kTestEditorHeight, kTestEditorWidth);
    table.set(kSaveItem, 132, 50, 146, 100);
    table.set(kLoadItem, 132, 110, 146, 160);
    table.set(kPresetGridItem, 4, 236, 130, 326);
    table.set(kPresetChainItem, 132, 166, 146, 326);
    // Each item is set once, so the count equals the number of distinct items set here, unless the
    // table already held others.
    return table.count();
}

// This function-local static is painted on the first call only. Later calls return the same
// bitmap.
const gfx::Bitmap& testEditorBackground() {
    static const gfx::Bitmap background = paintBackground();
    return background;
}

}  // namespace ort::test
