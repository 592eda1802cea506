/*
 * Describes the Echoes panel as artwork built from the layout's item rectangles and has the shared
 * panel painter draw it into a bitmap. Fader items become grooves and display items become boxes,
 * each list filled in order with its count advanced. The pad, the toggles, the chain, the slider
 * and the about area are copied across, together with fixed label texts.
 */
#include "plugins/echoes/EchoLayout.h"
#include "resources/PanelArt.h"

namespace ort::echoes {

gfx::Bitmap paintEchoBackground() {
    resources::PanelArtwork art;
    art.width = kEchoEditorWidth;
    art.height = kEchoEditorHeight;
    // The count is advanced as each item is added, so the painter sees only the slots that were
    // filled.
    for (int item : {kGainFaderItem, kWetDryFaderItem, kNrOfDelFaderItem, kAmpDisFaderItem, kDelDisFaderItem,
                     kRanDelFaderItem, kVarRateFaderItem, kFeedbackFaderItem, kStereoFaderItem, kSliderFaderItem,
                     kSpeedFaderItem})
        art.grooves[art.grooveCount++] = echoItem(item);
    for (int item : {kTapViewItem, kGainDisplayItem, kWetDryDisplayItem, kFirstDisplayItem, kLastDisplayItem,
                     kNrOfDelDisplayItem, kAmpDisDisplayItem, kDelDisDisplayItem, kRanDelDisplayItem,
                     kVarRateDisplayItem, kFeedbackDisplayItem, kStereoDisplayItem, kSpeedDisplayItem})
        art.boxes[art.boxCount++] = echoItem(item);
    art.pad = echoItem(kPadItem);
    // The pad's label sits in a strip 13 pixels tall just above the pad's bottom edge: from bottom
    // - 14 to bottom - 1.
    art.padLabel = {{art.pad.left, art.pad.bottom - 14, art.pad.right, art.pad.bottom - 1}, "center / width"};
    const resources::PanelLabel rows[] = {
        {echoItem(kGainFaderItem), "gain"},           {echoItem(kWetDryFaderItem), "mix"},
        {echoItem(kNrOfDelFaderItem), "nr of delays"}, {echoItem(kAmpDisFaderItem), "amp distrib"},
        {echoItem(kDelDisFaderItem), "del distrib"},  {echoItem(kRanDelFaderItem), "random delay"},
        {echoItem(kVarRateFaderItem), "variation"},   {echoItem(kFeedbackFaderItem), "feedback"},
        {echoItem(kStereoFaderItem), "mono/stereo"}};
    // Each labelled fader row is appended after the grooves and boxes, in the order given above.
    for (const resources::PanelLabel& row : rows) art.rowLabels[art.rowLabelCount++] = row;
    // Of the displays, only first and last carry a label of their own.
    art.boxLabels[0] = {echoItem(kFirstDisplayItem), "first"};
    art.boxLabels[1] = {echoItem(kLastDisplayItem), "last"};
    art.speedDisplay = echoItem(kSpeedDisplayItem);
    art.loadToggle = echoItem(kLoadSpeedItem);
    art.chain = echoItem(kChainItem);
    art.slider = echoItem(kSliderFaderItem);
    art.about = echoItem(kAboutItem);
    art.name = "echoes";
    art.subtitle = "one echo memory read by 2 to 128 taps";
    return resources::paintPanel(art);
}

}  // namespace ort::echoes
