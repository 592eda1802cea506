/*
 * Keeps the coordinates of every Prism editor item in one table, and derives both single
 * rectangles and the editor's layout description from it. fillPrismItems is the only source of
 * coordinates. prismItem fills a fresh table for each lookup. prismLayout pairs control items with
 * the parameters they show, and the background is painted once on first use.
 */
#include "plugins/prism/PrismLayout.h"

#include "plugins/prism/PrismRecords.h"

namespace ort::prism {

int fillPrismItems(gui::ItemTable& table) {
    // top, left, bottom, right
    table.set(kSpeedFaderItem, 6, 488, 173, 499);
    table.set(kSpeedDisplayItem, 177, 447, 190, 480);
    table.set(kPresetGridItem, 6, 444, 174, 486);
    table.set(kSliderFaderItem, 210, 3, 223, 501);
    table.set(kChainItem, 199, 3, 210, 499);
    table.set(kPadItem, 8, 12, 110, 224);
    table.set(kLoopFaderItem, 49, 307, 64, 389);
    table.set(kFrDisFaderItem, 70, 307, 85, 389);
    table.set(kRanFrFaderItem, 91, 307, 106, 389);
    table.set(kRanAmpFaderItem, 112, 307, 127, 389);
    table.set(kModeFaderItem, 155, 307, 170, 389);
    table.set(kStereoFaderItem, 175, 307, 190, 389);
    table.set(kLeftDisplayItem, 120, 52, 133, 95);
    table.set(kRightDisplayItem, 121, 174, 134, 218);
    table.set(kLoopDisplayItem, 51, 395, 64, 434);
    table.set(kFrDisDisplayItem, 72, 395, 85, 434);
    table.set(kRanAmpDisplayItem, 114, 395, 127, 434);
    table.set(kRanFrDisplayItem, 93, 395, 106, 434);
    table.set(kModeDisplayItem, 156, 395, 169, 434);
    table.set(kStereoDisplayItem, 176, 395, 190, 434);
    table.set(kGainDisplayItem, 8, 395, 20, 434);
    table.set(kGainFaderItem, 8, 307, 23, 389);
    table.set(kSaveItem, 232, 383, 246, 443);
    table.set(kLoadItem, 246, 383, 260, 443);
    table.set(kFilterViewItem, 141, 12, 187, 223);
    table.set(kResonanceFaderItem, 134, 307, 149, 389);
    table.set(kResonanceDisplayItem, 135, 395, 148, 434);
    table.set(kLoadSpeedItem, 177, 486, 190, 499);
    table.set(kWetDryFaderItem, 28, 306, 43, 388);
    table.set(kWetDryDisplayItem, 29, 394, 41, 429);
    table.set(kAboutItem, 224, 454, 265, 494);
    // The count is whatever the table holds after these calls; the layout passes this function on
    // so the editor can fill its own table.
    return table.count();
}

gfx::Rect prismItem(int item) {
    // A new table is filled for every lookup, so this function keeps no state between calls.
    gui::ItemTable table;
    fillPrismItems(table);
    gfx::Rect r;
    bool hidden = false;
    // The hidden flag is read but not used; only the rectangle is returned.
    table.lookup(item, r, hidden);
    return r;
}

const gui::LineViewLayout& prismLayout() {
    // The fader list and the parameter list after it pair up by position, so kGainFaderItem drives
    // kGain and kSliderFaderItem drives kIntSlide. The display lists pair the same way:
    // kLeftDisplayItem and kRightDisplayItem show kLeft and kRight, which have no fader of their
    // own.
    static const gui::LineViewLayout layout{
        {kGainFaderItem, kFrDisFaderItem, kModeFaderItem, kRanFrFaderItem, kRanAmpFaderItem, kLoopFaderItem,
         kStereoFaderItem, kSliderFaderItem, kSpeedFaderItem, kResonanceFaderItem, kWetDryFaderItem},
        {kGain, kFrDis, kMode, kRanFr, kRanAmp, kLoop, kStereo, kIntSlide, kSpeedInt, kResonance, kWetDry},
        {kGainDisplayItem, kLeftDisplayItem, kRightDisplayItem, kFrDisDisplayItem, kModeDisplayItem,
         kRanFrDisplayItem, kRanAmpDisplayItem, kLoopDisplayItem, kStereoDisplayItem, kSpeedDisplayItem,
         kResonanceDisplayItem, kWetDryDisplayItem},
        {kGain, kLeft, kRight, kFrDis, kMode, kRanFr, kRanAmp, kLoop, kStereo, kSpeedInt, kResonance, kWetDry},
        kPresetGridItem,
        kChainItem,
        kPadItem,
        kFilterViewItem,
        kLoadSpeedItem,
        kSaveItem,
        kLoadItem,
        kAboutItem,
        kPreset,
        kSpeedInt,
        kLoadSpeed,
        kCenter,
        kWidth,
        kLeft,
        kRight,
        // The spacing and the filter count also redraw the lines at once.
        {kFrDis, kLoop},
        2,
        fillPrismItems,
    };
    return layout;
}

const gfx::Bitmap& prismBackground() {
    // A function-local static paints the bitmap on the first call only, and later calls return the
    // same object; C++ makes that first initialisation thread-safe.
    static const gfx::Bitmap background = paintPrismBackground();
    return background;
}

}  // namespace ort::prism
