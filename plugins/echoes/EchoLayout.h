// Where the Echoes editor's controls sit (both builds), which parameter
// each shows, and the background painted from the same table.
#pragma once

#include "gfx/Surface.h"
#include "gui/ItemTable.h"
#include "gui/LineViewEditor.h"

namespace ort::echoes {

enum EchoItem : int {
    kSpeedFaderItem = 2,
    kSpeedDisplayItem = 3,
    kPresetGridItem = 4,
    kSliderFaderItem = 5,
    kChainItem = 6,
    kPadItem = 7,  // center (x), width (y)
    kNrOfDelFaderItem = 8,
    kAmpDisFaderItem = 9,
    kDelDisFaderItem = 10,
    kRanDelFaderItem = 11,
    kFeedbackFaderItem = 12,
    kStereoFaderItem = 13,
    kFirstDisplayItem = 14,
    kLastDisplayItem = 15,
    kNrOfDelDisplayItem = 16,
    kAmpDisDisplayItem = 17,
    kRanDelDisplayItem = 18,
    kDelDisDisplayItem = 19,
    kFeedbackDisplayItem = 20,
    kStereoDisplayItem = 21,
    kGainDisplayItem = 22,
    kGainFaderItem = 23,
    kSaveItem = 24,
    kLoadItem = 25,
    kTapViewItem = 26,
    kVarRateFaderItem = 27,
    kVarRateDisplayItem = 28,
    kLoadSpeedItem = 29,
    kWetDryFaderItem = 30,
    kWetDryDisplayItem = 31,
    kAboutItem = 32,
};

constexpr int kEchoEditorWidth = 503;
constexpr int kEchoEditorHeight = 271;

// Fills the table (item 1 names nothing) and answers the number of items.
int fillEchoItems(gui::ItemTable& table);

// The rectangle of an item of the table.
gfx::Rect echoItem(int item);

// The records' orders and the parameters behind them.
const gui::LineViewLayout& echoLayout();

// The background (bitmap 115), painted at first use.
const gfx::Bitmap& echoBackground();
gfx::Bitmap paintEchoBackground();

}  // namespace ort::echoes
