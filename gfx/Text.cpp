/*
 * Measures and draws text by walking its glyphs, folding the C2 B0 pair into the one degree glyph.
 * Positions run in 64 bits, and drawing is clipped to a rectangle cut to the surface, with the row
 * range worked out once and the column range per glyph before any pixel is written. drawText clips
 * to the surface alone; drawTextCentered centres the ink width and cell height with floor halving,
 * then clips to its rectangle.
 */
#include "gfx/Text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gfx/Font.h"

namespace ort::gfx {
namespace {

// Calls visit(glyph) for the glyph of each character of the text.
template <typename Visit>
void forEachGlyph(std::string_view text, Visit&& visit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<unsigned char>(text[i]);
        // Only a C2 followed by the degree byte merges; a C2 at the end or before any other byte
        // is visited as a glyph of its own.
        if (code == 0xC2 && i + 1 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) == font::kDegreeSign) {
            code = font::kDegreeSign;
            ++i;
        }
        visit(font::glyphFor(code));
    }
}

std::int64_t inkWidth(std::string_view text) {
    std::int64_t width = 0;
    forEachGlyph(text, [&](const font::Glyph& glyph) { width += glyph.width + font::kSpacing; });
    // Spacing was added after every glyph, so one is taken back: glyphs 5 and 3 wide with kSpacing
    // 1 give 6 + 4 - 1 = 9.
    return width == 0 ? 0 : width - font::kSpacing;
}

// Positions in 64 bits: centring text in a rectangle near the int limits
// may put its start beyond them, though the part that shows is inside.
void drawClipped(Surface& surface, std::int64_t x, std::int64_t y, std::string_view text, Color color,
                 const Rect& clip) {
    const Rect visible = intersection(clip, surface.bounds());
    if (visible.isEmpty()) return;
    const std::uint32_t ink = color.rgb();
    // Rows are cut once for all glyphs, the cell's y..y + kCellHeight within the visible band;
    // when they do not meet, the row loop never runs.
    const int firstRow = static_cast<int>(std::max<std::int64_t>(visible.top, y));
    const int endRow = static_cast<int>(std::min<std::int64_t>(visible.bottom, y + font::kCellHeight));
    forEachGlyph(text, [&](const font::Glyph& glyph) {
        const std::int64_t left = x;
        // x advances before the skip test, so a glyph outside the clip still moves the following
        // ones along.
        x += glyph.width + font::kSpacing;
        if (left >= visible.right || left + glyph.width <= visible.left) return;
        const int firstColumn = static_cast<int>(std::max<std::int64_t>(visible.left, left));
        const int endColumn = static_cast<int>(std::min<std::int64_t>(visible.right, left + glyph.width));
        for (int row = firstRow; row < endRow; ++row) {
            std::uint32_t* out = surface.row(row);
            const auto glyphRow = static_cast<int>(row - y);
            for (int column = firstColumn; column < endColumn; ++column) {
                // out is never null here, because each row lies inside visible and so inside the
                // surface.
                if (glyph.ink(static_cast<int>(column - left), glyphRow)) out[column] = ink;
            }
        }
    });
}

// Rounds toward minus infinity, unlike plain division: floorHalf(5) is 2 and floorHalf(-5) is -3.
std::int64_t floorHalf(std::int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

}  // namespace

int textWidth(std::string_view text) {
    // The 64-bit ink width of a very long text is pinned to the int maximum instead of wrapping.
    return static_cast<int>(std::min<std::int64_t>(inkWidth(text), std::numeric_limits<int>::max()));
}

void drawText(Surface& surface, int x, int y, std::string_view text, Color color) {
    drawClipped(surface, x, y, text, color, surface.bounds());
}

void drawTextCentered(Surface& surface, const Rect& rect, std::string_view text, Color color) {
    if (rect.isEmpty()) return;
    // For a rect 20 wide and ink 9 wide, 11 pixels are left over: 5 go to the left and 6 to the
    // right.
    const std::int64_t x = rect.left + floorHalf(rect.width() - inkWidth(text));
    const std::int64_t y = rect.top + floorHalf(rect.height() - font::kCellHeight);
    drawClipped(surface, x, y, text, color, rect);
}

}  // namespace ort::gfx
