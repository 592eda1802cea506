// Rectangle fills: FillRect, FrameRect and InvertRect. All clip to the
// surface.
#pragma once

#include "gfx/Color.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gfx {

void fillRect(Surface& surface, const Rect& rect, Color color);

// A one-pixel border on the inside of the rectangle, as FrameRect draws
// with a one-pixel brush.
void frameRect(Surface& surface, const Rect& rect, Color color);

// XOR with white: every colour turns into its complement, and a second
// inversion restores it.
void invertRect(Surface& surface, const Rect& rect);

}  // namespace ort::gfx
