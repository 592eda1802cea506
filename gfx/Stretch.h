// Bitmaps drawn stretched or shrunk into a rectangle (StretchBlt in
// HALFTONE mode), smoothly and with the same integer arithmetic on every
// platform.
//
// The filter works on each axis on its own:
// - enlarging or keeping the size: bilinear interpolation between pixel
//   centres, destination pixel i sampling the source at
//   (i + 1/2) * sourceSize / destinationSize - 1/2, edge pixels extended
//   beyond the outermost centres; the blend fraction is taken in 1/256 steps
//   (rounded down), so a same-size axis copies exactly;
// - shrinking: an area average, each destination pixel the mean of the
//   source area it covers, partly covered source pixels weighted by the
//   covered fraction (exact, no rounding before the end).
// The two axes' weights multiply, and each channel is rounded to the
// nearest value, halves upward, once at the end.
#pragma once

#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gfx {

// The whole bitmap into destinationRect (clipped to the destination).
void drawBitmapStretched(Surface& destination, const Rect& destinationRect, const Bitmap& bitmap);

// The sourceRect part of source into destinationRect. sourceRect is first
// cut down to the source surface; what remains fills the whole
// destinationRect, so no pixel from outside the source is ever read.
// Source and destination must be different surfaces.
void stretchRect(Surface& destination, const Rect& destinationRect, const Surface& source,
                 const Rect& sourceRect);

}  // namespace ort::gfx
