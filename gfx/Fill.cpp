#include "gfx/Fill.h"

#include <algorithm>

namespace ort::gfx {

void fillRect(Surface& surface, const Rect& rect, Color color) {
    const Rect r = intersection(rect, surface.bounds());
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = surface.row(y);
        std::fill(row + r.left, row + r.right, color.rgb());
    }
}

void frameRect(Surface& surface, const Rect& rect, Color color) {
    if (rect.isEmpty()) return;
    // Four bands, each clipped on its own; a rectangle one pixel wide or
    // high is all border, so the bands overlap, which a copy mode allows.
    fillRect(surface, {rect.left, rect.top, rect.right, rect.top + 1}, color);
    fillRect(surface, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    fillRect(surface, {rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    fillRect(surface, {rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

void invertRect(Surface& surface, const Rect& rect) {
    const Rect r = intersection(rect, surface.bounds());
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = surface.row(y);
        for (int x = r.left; x < r.right; ++x) row[x] ^= 0xFFFFFFu;
    }
}

}  // namespace ort::gfx
