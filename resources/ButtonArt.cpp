#include "gfx/Fill.h"
#include "resources/ArtPainters.h"
#include "resources/ArtPalette.h"
#include "resources/ArtTools.h"

namespace ort::resources {

// Stretched into rectangles of many sizes (toggles, file buttons, preset
// cells): a plain face with a one-pixel frame and bevels only along the
// top and bottom stays clean at any width, where side bevels would smear
// into broad bands.
gfx::Bitmap paintButton(bool pressed) {
    namespace p = palette;
    const int w = kButtonWidth;
    const int h = kButtonHeight;
    gfx::Bitmap face(w, h, p::outline);
    if (pressed) {
        verticalGradient(face, 1, 1, w - 1, h - 1, p::litTop, p::litBottom);
        // Pressed in: the shadow falls on the top and left inner edges.
        gfx::fillRect(face, {1, 1, w - 1, 2}, p::litShade);
    } else {
        verticalGradient(face, 1, 1, w - 1, h - 1, p::raisedTop, p::raisedBottom);
        gfx::fillRect(face, {1, 1, w - 1, 2}, p::raisedHighlight);
        gfx::fillRect(face, {1, h - 2, w - 1, h - 1}, p::raisedShade);
    }
    for (int x : {0, w - 1})
        for (int y : {0, h - 1}) face.setPixel(x, y, p::corner);
    return face;
}

}  // namespace ort::resources
