/*
 * Gives each Stasis editor control its rectangle in one table, answers single rectangles from a
 * freshly filled copy of that table, and hands out the editor's own bitmaps, each painted once and
 * then kept for the life of the program.
 */
#include "plugins/stasis/StasisLayout.h"

namespace ort::stasis {

// Each set stores one item's rectangle in the order top, left, bottom, right; the result is the
// count the table itself reports after these sets.
int fillStasisItems(gui::ItemTable& table) {
    // top, left, bottom, right
    table.set(kSpeedFaderItem, 7, 486, 168, 498);
    table.set(kSpeedDisplayItem, 176, 448, 189, 485);
    table.set(kPresetGridItem, 7, 444, 169, 485);
    table.set(kSliderFaderItem, 208, 3, 221, 501);
    table.set(kChainItem, 198, 3, 209, 499);
    table.set(kPadItem, 85, 13, 187, 225);
    table.set(kPitchFaderItem, 93, 307, 108, 389);
    table.set(kOffsetFaderItem, 109, 307, 124, 389);
    table.set(kRanPitchFaderItem, 126, 307, 141, 389);
    table.set(kRanDurFaderItem, 143, 307, 158, 389);
    table.set(kLoopFaderItem, 160, 307, 175, 389);
    table.set(kStereoFaderItem, 175, 307, 190, 389);
    table.set(kLeftDisplayItem, 65, 61, 78, 104);
    table.set(kRightDisplayItem, 66, 179, 79, 223);
    table.set(kPitchDisplayItem, 93, 396, 106, 435);
    table.set(kOffsetDisplayItem, 109, 396, 122, 435);
    table.set(kRanPitchDisplayItem, 126, 396, 139, 435);
    table.set(kRanDurDisplayItem, 142, 395, 155, 435);
    table.set(kLoopDisplayItem, 160, 395, 173, 435);
    table.set(kStereoDisplayItem, 176, 395, 190, 435);
    table.set(kGainDisplayItem, 15, 394, 27, 432);
    table.set(kGainFaderItem, 13, 267, 28, 388);
    table.set(kSaveItem, 232, 383, 246, 443);
    table.set(kLoadItem, 246, 383, 260, 443);
    table.set(kSoundViewItem, 11, 11, 57, 226);
    table.set(kResetPhaseItem, 71, 236, 85, 330);
    table.set(kRandomPhaseItem, 71, 336, 85, 436);
    table.set(kCaptureItem, 54, 236, 67, 436);
    table.set(kLoadSpeedItem, 176, 487, 189, 500);
    table.set(kWetDryDisplayItem, 32, 393, 44, 431);
    table.set(kWetDryFaderItem, 30, 266, 45, 387);
    table.set(kAboutItem, 225, 455, 266, 495);
    return table.count();
}

// Fills a whole table on every call, so it suits occasional lookups; the hidden flag that lookup
// reports is ignored, and r is returned as lookup left it.
gfx::Rect stasisItem(int item) {
    gui::ItemTable table;
    fillStasisItems(table);
    gfx::Rect r;
    bool hidden = false;
    table.lookup(item, r, hidden);
    return r;
}

const gfx::Bitmap* stasisBitmap(int id) {
    // All three statics sit before the switch, so the first call with any number paints all three;
    // later calls reuse them, and the returned pointers stay valid until the program exits.
    static const gfx::Bitmap background = paintStasisBackground();
    static const gfx::Bitmap released = paintBigButton(false);
    static const gfx::Bitmap lit = paintBigButton(true);
    switch (id) {
        case 115: return &background;
        case kBigButtonReleased: return &released;
        case kBigButtonLit: return &lit;
        default: return nullptr;
    }
}

}  // namespace ort::stasis
