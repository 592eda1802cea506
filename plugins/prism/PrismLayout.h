// Where the Prism editor's controls sit (both builds), which parameter
// each shows, and the background painted from the same table.
#pragma once

#include "gfx/Surface.h"
#include "gui/ItemTable.h"
#include "gui/LineViewEditor.h"

namespace ort::prism {

enum PrismItem : int {
    kSpeedFaderItem = 2,
    kSpeedDisplayItem = 3,
    kPresetGridItem = 4,
    kSliderFaderItem = 5,
    kChainItem = 6,
    kPadItem = 7,  // center (x), width (y)
    kLoopFaderItem = 8,
    kFrDisFaderItem = 9,
    kRanFrFaderItem = 10,
    kRanAmpFaderItem = 11,
    kModeFaderItem = 12,
    kStereoFaderItem = 13,
    kLeftDisplayItem = 14,
    kRightDisplayItem = 15,
    kLoopDisplayItem = 16,
    kFrDisDisplayItem = 17,
    kRanAmpDisplayItem = 18,
    kRanFrDisplayItem = 19,
    kModeDisplayItem = 20,
    kStereoDisplayItem = 21,
    kGainDisplayItem = 22,
    kGainFaderItem = 23,
    kSaveItem = 24,
    kLoadItem = 25,
    kFilterViewItem = 26,
    kResonanceFaderItem = 27,
    kResonanceDisplayItem = 28,
    kLoadSpeedItem = 29,
    kWetDryFaderItem = 30,
    kWetDryDisplayItem = 31,
    kAboutItem = 32,
};

constexpr int kPrismEditorWidth = 504;
constexpr int kPrismEditorHeight = 272;

// Fills the table (item 1 names nothing) and answers the number of items.
int fillPrismItems(gui::ItemTable& table);

// The rectangle of an item of the table.
gfx::Rect prismItem(int item);

// The records' orders and the parameters behind them.
const gui::LineViewLayout& prismLayout();

// The background (bitmap 115), painted at first use.
const gfx::Bitmap& prismBackground();
gfx::Bitmap paintPrismBackground();

}  // namespace ort::prism
