/*
 * Builds the Prism editor's background from the same item table the editor uses, so each groove,
 * box and label lands on its control's rectangle. Fader grooves, display boxes, the pad with its
 * label, row and box labels and several single items are gathered into one PanelArtwork, which
 * paintPanel then turns into the bitmap.
 */
#include "plugins/prism/PrismLayout.h"
#include "resources/PanelArt.h"

namespace ort::prism {

gfx::Bitmap paintPrismBackground() {
    resources::PanelArtwork art;
    art.width = kPrismEditorWidth;
    art.height = kPrismEditorHeight;
    // Each item adds one groove and grooveCount grows with it, eleven in all here, so the
    // artwork's groove array must hold at least that many.
    for (int item : {kGainFaderItem, kWetDryFaderItem, kLoopFaderItem, kFrDisFaderItem, kRanFrFaderItem,
                     kRanAmpFaderItem, kResonanceFaderItem, kModeFaderItem, kStereoFaderItem, kSliderFaderItem,
                     kSpeedFaderItem})
        art.grooves[art.grooveCount++] = prismItem(item);
    for (int item : {kFilterViewItem, kGainDisplayItem, kWetDryDisplayItem, kLeftDisplayItem, kRightDisplayItem,
                     kLoopDisplayItem, kFrDisDisplayItem, kRanFrDisplayItem, kRanAmpDisplayItem,
                     kResonanceDisplayItem, kModeDisplayItem, kStereoDisplayItem, kSpeedDisplayItem})
        art.boxes[art.boxCount++] = prismItem(item);
    art.pad = prismItem(kPadItem);
    // The label takes a strip 13 pixels tall just inside the pad's bottom edge: with the pad's
    // bottom at 110 it covers rows 96 to 109.
    art.padLabel = {{art.pad.left, art.pad.bottom - 14, art.pad.right, art.pad.bottom - 1}, "center / width"};
    const resources::PanelLabel rows[] = {
        {prismItem(kGainFaderItem), "gain"},          {prismItem(kWetDryFaderItem), "mix"},
        {prismItem(kLoopFaderItem), "nr of filters"}, {prismItem(kFrDisFaderItem), "freq distrib"},
        {prismItem(kRanFrFaderItem), "random freq"},  {prismItem(kRanAmpFaderItem), "random amp"},
        {prismItem(kResonanceFaderItem), "resonance"}, {prismItem(kModeFaderItem), "mode"},
        {prismItem(kStereoFaderItem), "mono/stereo"}};
    for (const resources::PanelLabel& row : rows) art.rowLabels[art.rowLabelCount++] = row;
    // Only the two range displays get box labels, kept in the fixed slots 0 and 1.
    art.boxLabels[0] = {prismItem(kLeftDisplayItem), "low"};
    art.boxLabels[1] = {prismItem(kRightDisplayItem), "high"};
    art.speedDisplay = prismItem(kSpeedDisplayItem);
    art.loadToggle = prismItem(kLoadSpeedItem);
    art.chain = prismItem(kChainItem);
    art.slider = prismItem(kSliderFaderItem);
    art.about = prismItem(kAboutItem);
    art.name = "prism";
    art.subtitle = "a bank of resonant filters, spread over a range";
    return resources::paintPanel(art);
}

}  // namespace ort::prism
