/*
 * Gives each control of the Echoes editor its rectangle, as top, left, bottom and right, and ties
 * faders and displays to parameters. fillEchoItems is the one source of rectangles: both echoItem
 * and the layout, which is handed the function itself, go through it. The layout and the
 * background are function-local statics, so each is built once, on the first call, and every later
 * call returns that same object.
 */
#include "plugins/echoes/EchoLayout.h"

#include "plugins/echoes/EchoRecords.h"

namespace ort::echoes {

// Faders share the columns 307 to 389 and are 15 rows high, each with its display to the right,
// within columns 393 to 435; the gain fader, for one, spans rows 8 to 23.
int fillEchoItems(gui::ItemTable& table) {
    // top, left, bottom, right
    table.set(kSpeedFaderItem, 6, 488, 173, 499);
    table.set(kSpeedDisplayItem, 177, 447, 190, 480);
    table.set(kPresetGridItem, 6, 444, 174, 486);
    table.set(kSliderFaderItem, 210, 3, 223, 501);
    table.set(kChainItem, 199, 3, 210, 499);
    table.set(kPadItem, 8, 12, 110, 224);
    table.set(kNrOfDelFaderItem, 49, 307, 64, 389);
    table.set(kAmpDisFaderItem, 70, 307, 85, 389);
    table.set(kDelDisFaderItem, 91, 307, 106, 389);
    table.set(kRanDelFaderItem, 112, 307, 127, 389);
    table.set(kFeedbackFaderItem, 155, 307, 170, 389);
    table.set(kStereoFaderItem, 175, 307, 190, 389);
    table.set(kFirstDisplayItem, 177, 52, 190, 95);
    table.set(kLastDisplayItem, 178, 175, 191, 219);
    table.set(kNrOfDelDisplayItem, 51, 395, 64, 430);
    table.set(kAmpDisDisplayItem, 72, 395, 85, 430);
    table.set(kRanDelDisplayItem, 114, 393, 127, 435);
    table.set(kDelDisDisplayItem, 93, 395, 106, 430);
    table.set(kFeedbackDisplayItem, 156, 395, 169, 430);
    table.set(kStereoDisplayItem, 176, 395, 190, 430);
    table.set(kGainDisplayItem, 8, 395, 20, 430);
    table.set(kGainFaderItem, 8, 307, 23, 389);
    table.set(kSaveItem, 232, 383, 246, 443);
    table.set(kLoadItem, 246, 383, 260, 443);
    table.set(kTapViewItem, 119, 12, 165, 223);
    table.set(kVarRateFaderItem, 134, 307, 149, 389);
    table.set(kVarRateDisplayItem, 136, 393, 149, 435);
    table.set(kLoadSpeedItem, 177, 486, 190, 499);
    table.set(kWetDryFaderItem, 28, 306, 43, 388);
    table.set(kWetDryDisplayItem, 29, 394, 41, 429);
    table.set(kAboutItem, 224, 454, 265, 494);
    return table.count();
}

// Builds and fills a whole table for every lookup, so a caller asking for many items pays for the
// full fill each time; the hidden flag is dropped.
gfx::Rect echoItem(int item) {
    gui::ItemTable table;
    fillEchoItems(table);
    gfx::Rect r;
    bool hidden = false;
    table.lookup(item, r, hidden);
    return r;
}

const gui::LineViewLayout& echoLayout() {
    // Each item list and the parameter list after it pair up by position (kFirstDisplayItem with
    // kFirst, kSpeedDisplayItem with kSpeedInt), so an item added to one list needs its parameter
    // at the same place in the other. First and last have displays but no faders: the pad sets the
    // span.
    static const gui::LineViewLayout layout{
        {kGainFaderItem, kNrOfDelFaderItem, kAmpDisFaderItem, kDelDisFaderItem, kRanDelFaderItem, kVarRateFaderItem,
         kStereoFaderItem, kSliderFaderItem, kSpeedFaderItem, kFeedbackFaderItem, kWetDryFaderItem},
        {kGain, kNrOfDel, kAmpDis, kDelDis, kRanDel, kVarRate, kStereo, kIntSlide, kSpeedInt, kFeedback, kWetDry},
        {kGainDisplayItem, kFirstDisplayItem, kLastDisplayItem, kNrOfDelDisplayItem, kAmpDisDisplayItem,
         kDelDisDisplayItem, kRanDelDisplayItem, kVarRateDisplayItem, kStereoDisplayItem, kSpeedDisplayItem,
         kFeedbackDisplayItem, kWetDryDisplayItem},
        {kGain, kFirst, kLast, kNrOfDel, kAmpDis, kDelDis, kRanDel, kVarRate, kStereo, kSpeedInt, kFeedback, kWetDry},
        kPresetGridItem,
        kChainItem,
        kPadItem,
        kTapViewItem,
        kLoadSpeedItem,
        kSaveItem,
        kLoadItem,
        kAboutItem,
        kPreset,
        kSpeedInt,
        kLoadSpeed,
        kCenter,
        kWidth,
        kFirst,
        kLast,
        // The tap count and the feedback also redraw the taps at once.
        {kNrOfDel, kFeedback},
        2,
        fillEchoItems,
    };
    return layout;
}

const gfx::Bitmap& echoBackground() {
    // Painting runs only once, on the first call; later calls share the bitmap.
    static const gfx::Bitmap background = paintEchoBackground();
    return background;
}

}  // namespace ort::echoes
