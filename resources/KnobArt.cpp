#include "gfx/Fill.h"
#include "resources/ArtPainters.h"
#include "resources/ArtPalette.h"
#include "resources/ArtTools.h"

namespace ort::resources {
namespace {

// Painted in fader coordinates: `a` runs along the fader, `c` across it.
// The light comes from the top left whichever way the fader runs.
class KnobCanvas {
public:
    KnobCanvas(gfx::Bitmap& bitmap, bool vertical) : bitmap_(bitmap), vertical_(vertical) {}
    void set(int a, int c, gfx::Color color) {
        if (vertical_) bitmap_.setPixel(c, a, color);
        else bitmap_.setPixel(a, c, color);
    }

private:
    gfx::Bitmap& bitmap_;
    bool vertical_;
};

}  // namespace

gfx::Bitmap paintKnob(bool vertical, int litColour) {
    namespace p = palette;
    const int w = vertical ? kKnobBreadth : kKnobLength;
    const int h = vertical ? kKnobLength : kKnobBreadth;
    gfx::Bitmap knob(w, h, p::outline);

    // A graphite cap: metal gradient, bevelled edges, rounded corners.
    verticalGradient(knob, 1, 1, w - 1, h - 1, p::metalTop, p::metalBottom);
    gfx::fillRect(knob, {1, 1, w - 1, 2}, p::metalHighlight);
    gfx::fillRect(knob, {1, 1, 2, h - 1}, mix(p::metalHighlight, p::metalTop, 0.5));
    gfx::fillRect(knob, {1, h - 2, w - 1, h - 1}, p::metalShade);
    gfx::fillRect(knob, {w - 2, 2, w - 1, h - 1}, p::metalShade);
    for (int x : {0, w - 1})
        for (int y : {0, h - 1}) knob.setPixel(x, y, p::corner);

    KnobCanvas canvas(knob, vertical);
    const int middle = kKnobLength / 2;  // the knob's centre row along the fader
    if (litColour >= 0 && litColour < 4) {
        // A lit window around the mark, brighter towards its top.
        const gfx::Color light = p::lit[litColour];
        const gfx::Color deep = mix(light, gfx::Color(0x000000), 0.45);
        for (int a = middle - 3; a <= middle + 3; ++a) {
            for (int c = 2; c <= kKnobBreadth - 3; ++c) {
                const bool edge = a == middle - 3 || a == middle + 3 || c == 2 || c == kKnobBreadth - 3;
                const bool corner = (a == middle - 3 || a == middle + 3) && (c == 2 || c == kKnobBreadth - 3);
                if (corner) continue;
                canvas.set(a, c, edge ? deep : mix(light, deep, 0.35 * (a - (middle - 2)) / 4.0));
            }
        }
        for (int c = 3; c <= kKnobBreadth - 4; ++c) canvas.set(middle, c, gfx::Color(0xFFFFFF));
    } else {
        // The engraved mark: a dark groove with a highlight beside it.
        for (int c = 2; c <= kKnobBreadth - 3; ++c) {
            canvas.set(middle, c, p::groove);
            canvas.set(middle + 1, c, p::metalHighlight);
        }
    }
    return knob;
}

}  // namespace ort::resources
