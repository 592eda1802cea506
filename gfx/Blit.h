// Straight pixel copies: BitBlt with SRCCOPY, and a whole bitmap drawn at
// a point.
#pragma once

#include "gfx/Surface.h"

namespace ort::gfx {

// Copies the width x height block at (sourceX, sourceY) of source to
// (x, y) of destination. A pixel is copied only when both its source and
// its destination lie inside their surfaces; nothing else is touched.
// Source and destination may be the same surface, overlapping blocks
// included: the result is as if the block had been read before writing.
void copyRect(Surface& destination, int x, int y, int width, int height, const Surface& source, int sourceX,
              int sourceY);

// The whole bitmap with its top-left corner at (x, y).
void drawBitmap(Surface& destination, int x, int y, const Bitmap& bitmap);

}  // namespace ort::gfx
