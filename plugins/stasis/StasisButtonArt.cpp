#include "gfx/Fill.h"
#include "plugins/stasis/StasisLayout.h"
#include "resources/ArtPalette.h"
#include "resources/ArtTools.h"

namespace ort::stasis {

// The shared button faces at the size of the long push buttons: a frame, a
// vertical gradient, bevels only along the top and bottom, so that the
// stretch into 94 to 200 pixel wide rectangles keeps every edge one pixel.
gfx::Bitmap paintBigButton(bool lit) {
    namespace p = resources::palette;
    const int w = kBigButtonWidth;
    const int h = kBigButtonHeight;
    gfx::Bitmap face(w, h, p::outline);
    if (lit) {
        resources::verticalGradient(face, 1, 1, w - 1, h - 1, p::litTop, p::litBottom);
        gfx::fillRect(face, {1, 1, w - 1, 3}, p::litShade);
    } else {
        resources::verticalGradient(face, 1, 1, w - 1, h - 1, p::raisedTop, p::raisedBottom);
        gfx::fillRect(face, {1, 1, w - 1, 2}, p::raisedHighlight);
        gfx::fillRect(face, {1, h - 3, w - 1, h - 1}, p::raisedShade);
    }
    for (int x : {0, w - 1})
        for (int y : {0, h - 1}) face.setPixel(x, y, p::corner);
    return face;
}

}  // namespace ort::stasis
