// Where the Stasis editor's controls sit (both builds), and the pictures
// only this editor carries: its background, painted from the same table,
// and the big push-button faces.
#pragma once

#include "gfx/Surface.h"
#include "gui/ItemTable.h"

namespace ort::stasis {

enum StasisItem : int {
    kSpeedFaderItem = 2,
    kSpeedDisplayItem = 3,
    kPresetGridItem = 4,
    kSliderFaderItem = 5,
    kChainItem = 6,
    kPadItem = 7,  // center (x), duration (y)
    kPitchFaderItem = 8,
    kOffsetFaderItem = 9,
    kRanPitchFaderItem = 10,
    kRanDurFaderItem = 11,
    kLoopFaderItem = 12,
    kStereoFaderItem = 13,
    kLeftDisplayItem = 14,
    kRightDisplayItem = 15,
    kPitchDisplayItem = 16,
    kOffsetDisplayItem = 17,
    kRanPitchDisplayItem = 18,
    kRanDurDisplayItem = 19,
    kLoopDisplayItem = 20,
    kStereoDisplayItem = 21,
    kGainDisplayItem = 22,
    kGainFaderItem = 23,
    kSaveItem = 24,
    kLoadItem = 25,
    kSoundViewItem = 26,
    kResetPhaseItem = 27,
    kRandomPhaseItem = 28,
    kCaptureItem = 29,
    kLoadSpeedItem = 30,
    kWetDryDisplayItem = 31,
    kWetDryFaderItem = 32,
    kAboutItem = 33,
};

constexpr int kStasisEditorWidth = 502;
constexpr int kStasisEditorHeight = 272;

// Bitmap numbers of the pictures below.
constexpr int kBigButtonReleased = 130;  // 40 x 32, dark, for white text
constexpr int kBigButtonLit = 131;       // 40 x 32, light, for black text
constexpr int kBigButtonWidth = 40;
constexpr int kBigButtonHeight = 32;

// Fills the table (item 1 names nothing) and answers the number of items.
int fillStasisItems(gui::ItemTable& table);

// The rectangle of an item of the table.
gfx::Rect stasisItem(int item);

// Bitmap 115, 130 or 131, painted at first use; null for any other number.
const gfx::Bitmap* stasisBitmap(int id);

// The painters behind stasisBitmap.
gfx::Bitmap paintStasisBackground();
gfx::Bitmap paintBigButton(bool lit);

}  // namespace ort::stasis
