/*
 * Paints an editor background from the rectangles in a PanelArtwork. Painting runs from back to
 * front, so later items cover earlier ones: a gradient panel and outer frame, then the pad,
 * grooves, readout boxes, labels and title. The count fields say how many entries of the fixed
 * arrays are read.
 */
#include "resources/PanelArt.h"

#include <string_view>

#include "gfx/Color.h"
#include "gfx/Fill.h"
#include "gfx/Font.h"
#include "gfx/Line.h"
#include "gfx/Text.h"
#include "resources/ArtPalette.h"
#include "resources/ArtTools.h"

namespace ort::resources {
namespace {

namespace p = palette;

constexpr gfx::Color kLabel(0x9AA3AD);
constexpr gfx::Color kGrid(0x262B31);

// Grows a rectangle by `by` on every side. Frames drawn on the grown rectangle sit just outside a
// box and leave its interior as given.
gfx::Rect grown(const gfx::Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// Centres a font cell in the rows, then moves it one pixel down. With a cell height of 8, rows 14
// tall put the text at top + 4. An odd leftover is rounded towards the top.
int rowTop(const gfx::Rect& rows) { return rows.top + (static_cast<int>(rows.height()) - gfx::font::kCellHeight) / 2 + 1; }

void labelIn(gfx::Surface& s, const gfx::Rect& r, std::string_view text) { gfx::drawTextCentered(s, r, text, kLabel); }

// The frame is drawn first, outside the box, then the box is filled black.
void readout(gfx::Surface& s, const gfx::Rect& r) {
    gfx::frameRect(s, grown(r, 1), p::readoutEdge);
    gfx::fillRect(s, r, gfx::colors::black);
}

void groove(gfx::Surface& s, const gfx::Rect& r) {
    // A rectangle taller than wide gets a vertical groove; a square one gets a horizontal groove.
    if (r.width() < r.height()) {
        const int x = (r.left + r.right) / 2;
        // The fill is three pixels wide, centred on the midpoint and 2 pixels in from each end.
        // The frame is five pixels wide around it, 1 pixel in from each end.
        gfx::fillRect(s, {x - 1, r.top + 2, x + 2, r.bottom - 2}, p::readoutTop);
        gfx::frameRect(s, {x - 2, r.top + 1, x + 3, r.bottom - 1}, p::readoutEdge);
    } else {
        const int y = (r.top + r.bottom) / 2;
        gfx::fillRect(s, {r.left + 2, y - 1, r.right - 2, y + 2}, p::readoutTop);
        gfx::frameRect(s, {r.left + 1, y - 2, r.right - 1, y + 3}, p::readoutEdge);
    }
}

void pad(gfx::Surface& s, const gfx::Rect& r) {
    gfx::fillRect(s, r, p::readoutTop);
    // Grid lines fall every 21 pixels from the left and every 17 from the bottom. They stop one
    // pixel short of the edges, and the frame goes outside the pad.
    for (int x = r.left + 21; x < r.right; x += 21) gfx::drawLine(s, x, r.top + 1, x, r.bottom - 1, kGrid);
    for (int y = r.bottom - 17; y > r.top; y -= 17) gfx::drawLine(s, r.left + 1, y, r.right - 1, y, kGrid);
    gfx::frameRect(s, grown(r, 1), p::readoutEdge);
}

// The preset column's labels and the strip along the bottom.
void sharedLabels(gfx::Surface& s, const PanelArtwork& art) {
    // The speed and load labels fill the space down to the row just above the chain.
    const int below = art.chain.top - 1;
    labelIn(s, {art.speedDisplay.left, art.speedDisplay.bottom, art.speedDisplay.right, below}, "speed");
    labelIn(s, {art.loadToggle.left - 2, art.loadToggle.bottom, art.loadToggle.right + 2, below}, "load");
    const char* presets = "PRESETS";
    // "PRESETS" is stacked one letter per 11-pixel cell, starting at y 96 in a fixed column.
    for (int i = 0; presets[i]; ++i)
        labelIn(s, {436, 96 + 11 * i, 444, 107 + 11 * i}, std::string_view(presets + i, 1));
    labelIn(s, {art.chain.left + 20, art.chain.top, art.chain.left + 68, art.chain.top + 10}, "chain");
    gfx::drawText(s, art.slider.left + 2, art.slider.bottom + 1, "interpolation", kLabel);
}

void title(gfx::Surface& s, const PanelArtwork& art) {
    // The name is drawn at three times the font size. The subtitle starts 8 pixels past the scaled
    // name's width.
    drawTextScaled(s, 14, 236, art.name, gfx::colors::cream, 3);
    gfx::drawText(s, 16 + scaledTextWidth(art.name, 3) + 8, 252, art.subtitle, kLabel);
    const gfx::Rect& about = art.about;
    // "ORT" is centred across the about box at double size, 4 pixels below its top. The "about"
    // label takes the box's bottom 14 rows.
    drawTextScaled(s, about.left + (static_cast<int>(about.width()) - scaledTextWidth("ORT", 2)) / 2, about.top + 4,
                   "ORT", gfx::colors::cream, 2);
    labelIn(s, {about.left, about.bottom - 14, about.right, about.bottom}, "about");
}

}  // namespace

gfx::Bitmap paintPanel(const PanelArtwork& art) {
    // The gradient covers every pixel, so the bitmap needs no fill colour.
    gfx::Bitmap s(art.width, art.height);
    verticalGradient(s, 0, 0, s.width(), s.height(), p::panelTop, p::panelBottom);
    gfx::frameRect(s, s.bounds(), p::outline);
    pad(s, art.pad);
    // Each count must stay within kMaxItems, because it indexes fixed arrays of that size.
    for (int i = 0; i < art.grooveCount; ++i) groove(s, art.grooves[i]);
    for (int i = 0; i < art.boxCount; ++i) readout(s, art.boxes[i]);
    labelIn(s, art.padLabel.rows, art.padLabel.text);
    for (int i = 0; i < art.rowLabelCount; ++i)
        gfx::drawText(s, art.labelColumn, rowTop(art.rowLabels[i].rows), art.rowLabels[i].text, kLabel);
    // Box labels with null text are skipped. The others end 4 pixels left of their rows.
    for (const PanelLabel& label : art.boxLabels)
        if (label.text)
            gfx::drawText(s, label.rows.left - 4 - gfx::textWidth(label.text), rowTop(label.rows), label.text, kLabel);
    sharedLabels(s, art);
    title(s, art);
    return s;
}

}  // namespace ort::resources
