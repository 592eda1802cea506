// Where the test editor's controls sit, and its background, painted from
// the same table: a dark panel with a slot for each fader, a field for the
// 2-D fader and the printed labels.
#pragma once

#include "gfx/Surface.h"
#include "gui/ItemTable.h"

namespace ort::test {

enum TestItem : int {
    kSpeedFaderItem = 1,    // vertical fader, speedint
    kSpeedDisplayItem = 2,  // value display, speedint
    kLevelFaderItem = 3,    // horizontal fader, level
    kLevelDisplayItem = 4,  // value display, level; overlaps the level fader's right end
    kTimeDisplayItem = 5,   // value display, time
    kPadItem = 6,           // 2-D fader, time (x) and tone (y)
    kLoadSpeedItem = 7,     // toggle button, load speed
    kAboutItem = 8,
    kUnusedItem = 9,        // names nothing
    kSaveItem = 10,
    kLoadItem = 11,
    kPresetGridItem = 12,   // the preset grid on "preset"
    kPresetChainItem = 13,  // the preset chain
};

constexpr int kTestEditorWidth = 330;
constexpr int kTestEditorHeight = 150;

// Fills the table and answers the number of items.
int fillTestItems(gui::ItemTable& table);

// The background (bitmap 115 of the test library), painted once.
const gfx::Bitmap& testEditorBackground();

}  // namespace ort::test
