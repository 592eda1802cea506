// Moving the contents of a region, as ScrollDC does with the scroll and
// clip rectangles the same.
#pragma once

#include <optional>

#include "gfx/Color.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gfx {

// Moves the pixels inside area (clipped to the surface) by dx, dy. Only
// pixels of the area move and only pixels of the area are written: what
// would move out of it is lost, and nothing from outside comes in. The
// strip the move uncovers keeps its old pixels, or is filled with
// uncoveredFill when one is given. A move by the area's full width or
// height or more uncovers all of it.
void scrollRect(Surface& surface, const Rect& area, int dx, int dy,
                std::optional<Color> uncoveredFill = std::nullopt);

}  // namespace ort::gfx
