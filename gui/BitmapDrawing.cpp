/*
 * Draws a bitmap into a rectangle, copying it at equal size and stretching it smoothly otherwise,
 * and puts a rectangle back from the background at the same coordinates.
 */
#include "gui/BitmapDrawing.h"

#include "gfx/Blit.h"
#include "gfx/Stretch.h"

namespace ort::gui {

void drawBitmapInRect(gfx::Surface& target, const gfx::Rect& rect, const gfx::Bitmap& bitmap) {
    // A bitmap without pixels leaves nothing to copy or stretch, so nothing is drawn.
    if (rect.isEmpty() || bitmap.width() == 0 || bitmap.height() == 0) return;
    if (rect.width() == bitmap.width() && rect.height() == bitmap.height()) {
        gfx::drawBitmap(target, rect.left, rect.top, bitmap);
        return;
    }
    gfx::drawBitmapStretched(target, rect, bitmap);
}

void restoreBackground(gfx::Surface& target, const gfx::Rect& rect, const gfx::Surface& background) {
    if (rect.isEmpty()) return;
    gfx::copyRect(target, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, background, rect.left,
                  rect.top);
}

}  // namespace ort::gui
