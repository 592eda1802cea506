#include "gfx/Fill.h"
#include "resources/ArtPainters.h"
#include "resources/ArtPalette.h"
#include "resources/ArtTools.h"

namespace ort::resources {
namespace {

// A face of the button's size: outline, a gradient inside, softened corners.
gfx::Bitmap plainFace(gfx::Color edge, gfx::Color top, gfx::Color bottom) {
    const int w = kButtonWidth;
    const int h = kButtonHeight;
    gfx::Bitmap face(w, h, edge);
    verticalGradient(face, 1, 1, w - 1, h - 1, top, bottom);
    for (int x : {0, w - 1})
        for (int y : {0, h - 1}) face.setPixel(x, y, palette::corner);
    return face;
}

}  // namespace

// Stretched into rectangles of many sizes (toggles, file buttons, preset
// cells): a plain face with a one-pixel frame and bevels only along the
// top and bottom stays clean at any width, where side bevels would smear
// into broad bands.
gfx::Bitmap paintButton(bool pressed) {
    namespace p = palette;
    const int w = kButtonWidth;
    const int h = kButtonHeight;
    if (pressed) {
        gfx::Bitmap face = plainFace(p::outline, p::litTop, p::litBottom);
        // Pressed in: the shadow falls on the top and left inner edges.
        gfx::fillRect(face, {1, 1, w - 1, 2}, p::litShade);
        return face;
    }
    gfx::Bitmap face = plainFace(p::outline, p::raisedTop, p::raisedBottom);
    gfx::fillRect(face, {1, 1, w - 1, 2}, p::raisedHighlight);
    gfx::fillRect(face, {1, h - 2, w - 1, h - 1}, p::raisedShade);
    return face;
}

gfx::Bitmap paintPressedSlot() {
    namespace p = palette;
    gfx::Bitmap face = plainFace(p::outline, p::slotTop, p::slotBottom);
    gfx::fillRect(face, {1, 1, kButtonWidth - 1, 2}, p::slotShade);
    return face;
}

// Only a frame and a vertical gradient, so that stretching to any width
// keeps the edges one pixel wide.
gfx::Bitmap paintPresetTitle() { return plainFace(palette::readoutEdge, palette::readoutTop, palette::readoutBottom); }

}  // namespace ort::resources
