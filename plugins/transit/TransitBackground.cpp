// Bitmap 115 of both builds, painted from the item rows: the grooves of the
// faders, the recessed value boxes, the plane the sources travel on, and
// the printed labels, in the colours and font of the other editors.
#include <string_view>
#include <utility>

#include "gfx/Fill.h"
#include "gfx/Font.h"
#include "gfx/Line.h"
#include "gfx/Text.h"
#include "plugins/transit/TransitEditorLayout.h"
#include "resources/ArtPalette.h"
#include "resources/ArtTools.h"

namespace ort::transit {
namespace {

namespace p = resources::palette;

// Colours only this background uses; the panel, value-box and outline colours come from the shared
// palette.
constexpr gfx::Color kLabel(0x9AA3AD);
constexpr gfx::Color kGrid(0x262B31);
constexpr gfx::Color kAxis(0x323A44);
constexpr gfx::Color kListener(0x56606B);

// Grows a rectangle on every side; by 1 turns {10, 20, 30, 40} into {9, 19, 31, 41}, which lets a
// frame sit just outside an area without covering its fill.
gfx::Rect grown(const gfx::Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// A label starting at `x`, centred on the rows of `rows`.
void labelLeft(gfx::Surface& s, int x, const gfx::Rect& rows, std::string_view text) {
    // Vertical centring of one text cell: with rows.top 100, a height of 20 and an 8-pixel cell, y
    // is 106 and the text goes at 107.
    const int y = rows.top + (static_cast<int>(rows.height()) - gfx::font::kCellHeight) / 2;
    gfx::drawText(s, x, y + 1, text, kLabel);
}

// A label ending 4 pixels before `r`.
void labelBefore(gfx::Surface& s, const gfx::Rect& r, std::string_view text) {
    // Right-aligned: the text's width is subtracted, so its end lands 4 pixels left of r.
    labelLeft(s, r.left - 4 - gfx::textWidth(text), r, text);
}

// A label whose baseline sits on the row above `r`: the motion faders are
// stacked too closely for a label beside them.
void labelAbove(gfx::Surface& s, const gfx::Rect& r, std::string_view text) {
    gfx::drawText(s, r.left + 2, r.top - 1 - gfx::font::kAscent, text, kLabel);
}

void labelIn(gfx::Surface& s, const gfx::Rect& r, std::string_view text) { gfx::drawTextCentered(s, r, text, kLabel); }

void readout(gfx::Surface& s, const gfx::Rect& r) {
    // The frame goes one pixel outside r and the black fill inside it, so neither paints over the
    // other.
    gfx::frameRect(s, grown(r, 1), p::readoutEdge);
    gfx::fillRect(s, r, gfx::colors::black);
}

void groove(gfx::Surface& s, const gfx::Rect& r) {
    // The longer side picks the orientation: for r = {10, 0, 20, 100}, x is 15, the fill spans 14
    // to 17 and 2 to 98, and the frame one pixel wider each way.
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

// The plane from -1 to 1 both ways, front at the top, with the listener's
// head in the middle and its ears at x = -0.5 and 0.5.
void plane(gfx::Surface& s, const gfx::Rect& r) {
    gfx::fillRect(s, r, p::readoutTop);
    const int w = static_cast<int>(r.width());
    const int h = static_cast<int>(r.height());
    // Seven lines each way at the eighths; i = 4 is the centre line and gets the axis colour. With
    // w = 160 the vertical lines fall at 20, 40 … 140, the one at 80 being the axis.
    for (int i = 1; i < 8; ++i) {
        const int x = r.left + w * i / 8;
        const int y = r.top + h * i / 8;
        const gfx::Color c = i == 4 ? kAxis : kGrid;
        gfx::drawLine(s, x, r.top + 1, x, r.bottom - 1, c);
        gfx::drawLine(s, r.left + 1, y, r.right - 1, y, c);
    }
    const int cx = r.left + w / 2;
    const int cy = r.top + h / 2;
    gfx::frameRect(s, {cx - 3, cy - 3, cx + 4, cy + 4}, kListener);
    // A quarter of the width in from each side is x = -0.5 and 0.5 on a plane spanning -1 to 1.
    for (int ear : {r.left + w / 4, r.left + 3 * w / 4}) gfx::fillRect(s, {ear - 1, cy - 1, ear + 2, cy + 2}, kListener);
    // The frame lies just outside r, so the grid lines, inset by one pixel, stay clear of it.
    gfx::frameRect(s, grown(r, 1), p::readoutEdge);
}

template <int Channels>
const gfx::Rect& itemRect(ItemRole role, VstInt32 parameter = -1) {
    return findItem<Channels>(role, parameter)->rect;
}

template <int Channels>
void controls(gfx::Surface& s) {
    // Each row is painted by its role; rows of any other role get nothing here.
    for (const EditorItem& row : transitItems<Channels>()) {
        if (row.role == ItemRole::fader) groove(s, row.rect);
        if (row.role == ItemRole::display) readout(s, row.rect);
        if (row.role == ItemRole::trajectory) plane(s, row.rect);
    }
}

template <int Channels>
void labels(gfx::Surface& s) {
    labelBefore(s, itemRect<Channels>(ItemRole::fader, kVolume), "volume");
    labelBefore(s, itemRect<Channels>(ItemRole::fader, kWetDry), "mix");
    labelBefore(s, itemRect<Channels>(ItemRole::display, kXPos), "x pos");
    labelBefore(s, itemRect<Channels>(ItemRole::display, kYPos), "y pos");
    const std::pair<VstInt32, const char*> motion[] = {{kAmpVar, "level by distance"}, {kMovVar, "pitch by distance"},
                                                       {kTime, "glide time"},         {kCircAmp, "orbit radius"},
                                                       {kCircFre, "orbit speed"},     {kSeparation, "separation"},
                                                       {kDephasage, "orbit phase"}};
    for (const auto& [parameter, text] : motion)
        if (const EditorItem* row = findItem<Channels>(ItemRole::fader, parameter)) labelAbove(s, row->rect, text);

    const gfx::Rect& speed = itemRect<Channels>(ItemRole::display, kInterSpd);
    // The speed label fills the strip from the bottom of its display down to y = 198.
    labelIn(s, {speed.left, speed.bottom, speed.right, 198}, "speed");
    const gfx::Rect& loadSpeed = itemRect<Channels>(ItemRole::toggle);
    labelIn(s, {loadSpeed.left - 2, loadSpeed.bottom, loadSpeed.right + 2, 198}, "load");
    // Beside the grid, one letter a line.
    const gfx::Rect& grid = itemRect<Channels>(ItemRole::presetGrid);
    const int middle = (grid.top + grid.bottom) / 2;
    const char* presets = "PRESETS";
    for (int i = 0; presets[i]; ++i) {
        // Seven letters at 11 pixels each take 77 pixels, so starting 38 above the middle keeps
        // the column centred on the grid.
        const int top = middle - 38 + 11 * i;
        labelIn(s, {grid.left - 9, top, grid.left - 1, top + 11}, std::string_view(presets + i, 1));
    }
    const gfx::Rect& chain = itemRect<Channels>(ItemRole::presetChain);
    labelIn(s, {chain.left + 20, chain.top, chain.left + 68, chain.top + 10}, "chain");
    const gfx::Rect& slider = itemRect<Channels>(ItemRole::fader, kSuperS);
    gfx::drawText(s, slider.left + 2, slider.bottom + 1, "interpolation", kLabel);
}

template <int Channels>
void title(gfx::Surface& s) {
    resources::drawTextScaled(s, 14, 236, "transit", gfx::colors::cream, 3);
    const char* line = Channels == 2 ? "two sources circling the listener" : "a source circling the listener";
    // The subtitle starts 8 pixels past the scaled title's width, measured from x = 16.
    gfx::drawText(s, 16 + resources::scaledTextWidth("transit", 3) + 8, 252, line, kLabel);
    const gfx::Rect& about = itemRect<Channels>(ItemRole::about);
    // "ORT" is centred horizontally in the about box, 4 pixels below its top.
    resources::drawTextScaled(s, about.left + (static_cast<int>(about.width()) - resources::scaledTextWidth("ORT", 2)) / 2,
                              about.top + 4, "ORT", gfx::colors::cream, 2);
    labelIn(s, {about.left, about.bottom - 14, about.right, about.bottom}, "about");
}

}  // namespace

template <int Channels>
gfx::Bitmap paintTransitBackground() {
    gfx::Bitmap s(kTransitEditorWidth, kTransitEditorHeight<Channels>);
    // Later layers paint over earlier ones: gradient, outline, control shapes, labels, then the
    // title.
    resources::verticalGradient(s, 0, 0, s.width(), s.height(), p::panelTop, p::panelBottom);
    gfx::frameRect(s, s.bounds(), p::outline);
    controls<Channels>(s);
    labels<Channels>(s);
    title<Channels>(s);
    return s;
}

template gfx::Bitmap paintTransitBackground<1>();
template gfx::Bitmap paintTransitBackground<2>();

}  // namespace ort::transit
