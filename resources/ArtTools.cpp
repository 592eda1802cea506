/*
 * Pixel helpers shared by the artwork painters. mix blends two colours channel by channel, and
 * verticalGradient paints one-pixel rows, each in a colour from mix. drawTextScaled draws text
 * once at its native size on a scratch surface, then turns each lit pixel into a scale-by-scale
 * square on the target. scaledTextWidth returns the width that drawing covers.
 */
#include "resources/ArtTools.h"

#include <cmath>

#include "gfx/Fill.h"
#include "gfx/Font.h"
#include "gfx/Text.h"

namespace ort::resources {

gfx::Color mix(gfx::Color a, gfx::Color b, double t) {
    auto channel = [t](int from, int to) {
        // The result is not clamped, so t outside 0..1 extrapolates. For example, from 0 to 200
        // with t = 0.25 gives 50.
        return static_cast<int>(std::lround(from + (to - from) * t));
    };
    return gfx::Color::fromRgb(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

void verticalGradient(gfx::Surface& surface, int left, int top, int right, int bottom, gfx::Color topColor,
                      gfx::Color bottomColor) {
    const int rows = bottom - top;
    for (int y = top; y < bottom; ++y) {
        // Dividing by rows - 1 makes the last row exactly bottomColor. Five rows give t = 0, 0.25,
        // 0.5, 0.75 and 1. A single row takes topColor, which also avoids dividing by zero.
        const double t = rows > 1 ? static_cast<double>(y - top) / (rows - 1) : 0.0;
        gfx::fillRect(surface, {left, y, right, y + 1}, mix(topColor, bottomColor, t));
    }
}

int scaledTextWidth(std::string_view text, int scale) { return gfx::textWidth(text) * scale; }

void drawTextScaled(gfx::Surface& surface, int x, int y, std::string_view text, gfx::Color color, int scale) {
    const int width = gfx::textWidth(text);
    // Empty text or a non-positive scale draws nothing, so no zero-width scratch surface is ever
    // made.
    if (width <= 0 || scale <= 0) return;
    // The scratch starts black and the text goes on in white. Only white pixels are copied, so the
    // scratch background never reaches the target.
    gfx::Surface glyphs(width, gfx::font::kCellHeight, gfx::colors::black);
    gfx::drawText(glyphs, 0, 0, text, gfx::colors::white);
    // Glyph pixel (gx, gy) becomes a square at (x + gx*scale, y + gy*scale). With scale 3, gx = 2
    // starts 6 pixels right of x.
    for (int gy = 0; gy < glyphs.height(); ++gy)
        for (int gx = 0; gx < glyphs.width(); ++gx)
            if (glyphs.pixel(gx, gy) == gfx::colors::white)
                gfx::fillRect(surface, gfx::Rect::fromSize(x + gx * scale, y + gy * scale, scale, scale), color);
}

}  // namespace ort::resources
