/*
 * Paints the editor's fixed background once into a bitmap the size of the editor. A vertical
 * gradient and an outline come first, then the recessed sound box with its zero line, the pad
 * grid, the fader grooves and readouts, the labels and the title. Most positions come from
 * stasisItem rectangles, with a few fixed coordinates. Later steps draw over earlier ones.
 */
#include <string_view>
#include <utility>

#include "gfx/Fill.h"
#include "gfx/Font.h"
#include "gfx/Line.h"
#include "gfx/Text.h"
#include "plugins/stasis/StasisLayout.h"
#include "resources/ArtPalette.h"
#include "resources/ArtTools.h"

namespace ort::stasis {
namespace {

namespace p = resources::palette;

constexpr gfx::Color kLabel(0x9AA3AD);
constexpr gfx::Color kGrid(0x262B31);
constexpr gfx::Color kMidLine(0x1C2530);

// Widens the rectangle on all sides: growing {10, 10, 20, 20} by 1 gives {9, 9, 21, 21}.
gfx::Rect grown(const gfx::Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// A label starting at `x`, centred on the rows of `rows`.
void labelLeft(gfx::Surface& s, int x, const gfx::Rect& rows, std::string_view text) {
    // Centres one font cell vertically on the rows and then drops it one pixel: rows 20 high with
    // a cell height of 8 give top + 6, drawn at top + 7.
    const int y = rows.top + (static_cast<int>(rows.height()) - gfx::font::kCellHeight) / 2;
    gfx::drawText(s, x, y + 1, text, kLabel);
}

void labelIn(gfx::Surface& s, const gfx::Rect& r, std::string_view text) { gfx::drawTextCentered(s, r, text, kLabel); }

// A recessed black box with a one-pixel edge around it.
void readout(gfx::Surface& s, const gfx::Rect& r) {
    // The frame is drawn on the grown rectangle, so the black fill of r leaves a one-pixel edge
    // showing outside it.
    gfx::frameRect(s, grown(r, 1), p::readoutEdge);
    gfx::fillRect(s, r, gfx::colors::black);
}

// The groove a fader's knob runs in, along the middle of its strip.
void groove(gfx::Surface& s, const gfx::Rect& r) {
    // The orientation follows the strip's shape: a strip taller than it is wide gets a vertical
    // groove. The groove's frame sits one pixel outside its fill.
    if (r.width() < r.height()) {
        const int x = (r.left + r.right) / 2;
        gfx::fillRect(s, {x - 1, r.top + 2, x + 2, r.bottom - 2}, p::readoutTop);
        gfx::frameRect(s, {x - 2, r.top + 1, x + 3, r.bottom - 1}, p::readoutEdge);
    } else {
        const int y = (r.top + r.bottom) / 2;
        gfx::fillRect(s, {r.left + 2, y - 1, r.right - 2, y + 2}, p::readoutTop);
        gfx::frameRect(s, {r.left + 1, y - 2, r.right - 1, y + 3}, p::readoutEdge);
    }
}

void soundBox(gfx::Surface& s) {
    const gfx::Rect view = stasisItem(kSoundViewItem);
    readout(s, view);
    // The zero line the columns grow from; even along x, so the view's
    // scrolling of its background never shows.
    const int middle = view.bottom - static_cast<int>(view.height()) / 2;
    gfx::drawLine(s, view.left, middle, view.right, middle, kMidLine);
}

void pad(gfx::Surface& s) {
    const gfx::Rect r = stasisItem(kPadItem);
    gfx::fillRect(s, r, p::readoutTop);
    // Grid lines fall every 21 pixels from the left and every 17 pixels up from the bottom. The
    // frame comes after them, and the caption sits below the pad down to row 198.
    for (int x = r.left + 21; x < r.right; x += 21) gfx::drawLine(s, x, r.top + 1, x, r.bottom - 1, kGrid);
    for (int y = r.bottom - 17; y > r.top; y -= 17) gfx::drawLine(s, r.left + 1, y, r.right - 1, y, kGrid);
    gfx::frameRect(s, grown(r, 1), p::readoutEdge);
    labelIn(s, {r.left, r.bottom + 1, r.right, 198}, "center  /  duration");
}

void faders(gfx::Surface& s) {
    // Grooves for the ten fader strips, then readout boxes for the eleven value displays.
    for (int item : {kGainFaderItem, kWetDryFaderItem, kPitchFaderItem, kOffsetFaderItem, kRanPitchFaderItem,
                     kRanDurFaderItem, kLoopFaderItem, kStereoFaderItem, kSliderFaderItem, kSpeedFaderItem})
        groove(s, stasisItem(item));
    for (int item : {kGainDisplayItem, kWetDryDisplayItem, kLeftDisplayItem, kRightDisplayItem, kPitchDisplayItem,
                     kOffsetDisplayItem, kRanPitchDisplayItem, kRanDurDisplayItem, kLoopDisplayItem,
                     kStereoDisplayItem, kSpeedDisplayItem})
        readout(s, stasisItem(item));
}

void labels(gfx::Surface& s) {
    labelLeft(s, 236, stasisItem(kGainFaderItem), "gain");
    labelLeft(s, 236, stasisItem(kWetDryFaderItem), "mix");
    const gfx::Rect begin = stasisItem(kLeftDisplayItem);
    // The begin and end labels are right-aligned, ending four pixels to the left of their
    // displays.
    labelLeft(s, begin.left - 4 - gfx::textWidth("begin"), begin, "begin");
    const gfx::Rect end = stasisItem(kRightDisplayItem);
    labelLeft(s, end.left - 4 - gfx::textWidth("end"), end, "end");
    const std::pair<int, const char*> rows[] = {
        {kPitchFaderItem, "pitch"},        {kOffsetFaderItem, "pitch offset"}, {kRanPitchFaderItem, "random pitch"},
        {kRanDurFaderItem, "random dur"}, {kLoopFaderItem, "nr of loops"},    {kStereoFaderItem, "mono/stereo"}};
    for (const auto& [item, text] : rows) labelLeft(s, 236, stasisItem(item), text);

    const gfx::Rect speed = stasisItem(kSpeedDisplayItem);
    labelIn(s, {speed.left, speed.bottom, speed.right, 198}, "speed");
    const gfx::Rect loadSpeed = stasisItem(kLoadSpeedItem);
    labelIn(s, {loadSpeed.left - 2, loadSpeed.bottom, loadSpeed.right + 2, 198}, "load");
    // Beside the grid, one letter a line.
    const char* presets = "PRESETS";
    for (int i = 0; presets[i]; ++i)
        labelIn(s, {436, 96 + 11 * i, 444, 107 + 11 * i}, std::string_view(presets + i, 1));

    const gfx::Rect chain = stasisItem(kChainItem);
    labelIn(s, {chain.left + 20, chain.top, chain.left + 68, chain.top + 10}, "chain");
    const gfx::Rect slider = stasisItem(kSliderFaderItem);
    gfx::drawText(s, slider.left + 2, slider.bottom + 1, "interpolation", kLabel);
}

void title(gfx::Surface& s) {
    // The title is drawn at three times the font size, and the subtitle starts eight pixels past
    // the title's scaled width.
    resources::drawTextScaled(s, 14, 236, "stasis", gfx::colors::cream, 3);
    gfx::drawText(s, 16 + resources::scaledTextWidth("stasis", 3) + 8, 252, "captured sound, looped by 2 to 32 voices",
                  kLabel);
    const gfx::Rect about = stasisItem(kAboutItem);
    // Centres the scaled text horizontally within the about rectangle.
    resources::drawTextScaled(s, about.left + (static_cast<int>(about.width()) - resources::scaledTextWidth("ORT", 2)) / 2,
                              about.top + 4, "ORT", gfx::colors::cream, 2);
    labelIn(s, {about.left, about.bottom - 14, about.right, about.bottom}, "about");
}

}  // namespace

gfx::Bitmap paintStasisBackground() {
    // The gradient and the outline go down first because every later part is drawn over them.
    gfx::Bitmap s(kStasisEditorWidth, kStasisEditorHeight);
    resources::verticalGradient(s, 0, 0, s.width(), s.height(), p::panelTop, p::panelBottom);
    gfx::frameRect(s, s.bounds(), p::outline);
    soundBox(s);
    pad(s);
    faders(s);
    labels(s);
    title(s);
    return s;
}

}  // namespace ort::stasis
