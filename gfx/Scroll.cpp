#include "gfx/Scroll.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gfx/Blit.h"
#include "gfx/Fill.h"

namespace ort::gfx {
namespace {

// A bound moved by an offset, pinned to the int range; the result is only
// ever intersected with the area, so pinning loses nothing.
int shifted(int value, int offset) {
    return static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{value} + offset, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void scrollRect(Surface& surface, const Rect& area, int dx, int dy, std::optional<Color> uncoveredFill) {
    const Rect region = intersection(area, surface.bounds());
    if (region.isEmpty()) return;

    // Where the region's pixels land, as far as they stay inside it.
    const Rect landed = intersection({shifted(region.left, dx), shifted(region.top, dy),
                                      shifted(region.right, dx), shifted(region.bottom, dy)},
                                     region);
    if (!landed.isEmpty()) {
        copyRect(surface, landed.left, landed.top, static_cast<int>(landed.width()),
                 static_cast<int>(landed.height()), surface, landed.left - dx, landed.top - dy);
    }
    if (!uncoveredFill) return;
    if (landed.isEmpty()) {
        fillRect(surface, region, *uncoveredFill);
        return;
    }
    // The region less the landed block: full-width bands above and below
    // it, and the pieces left and right of it on its rows.
    fillRect(surface, {region.left, region.top, region.right, landed.top}, *uncoveredFill);
    fillRect(surface, {region.left, landed.bottom, region.right, region.bottom}, *uncoveredFill);
    fillRect(surface, {region.left, landed.top, landed.left, landed.bottom}, *uncoveredFill);
    fillRect(surface, {landed.right, landed.top, region.right, landed.bottom}, *uncoveredFill);
}

}  // namespace ort::gfx
