// The bitmap routines every control draws with.
#pragma once

#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gui {

// The bitmap into the rectangle: copied when the sizes are equal, otherwise
// stretched smoothly to fill it.
void drawBitmapInRect(gfx::Surface& target, const gfx::Rect& rect, const gfx::Bitmap& bitmap);

// Restores `rect` of target from the same place of the background; nothing
// for an empty rectangle.
void restoreBackground(gfx::Surface& target, const gfx::Rect& rect, const gfx::Surface& background);

}  // namespace ort::gui
