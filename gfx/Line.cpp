#include "gfx/Line.h"

#include <algorithm>
#include <cstdint>

namespace ort::gfx {
namespace {

// floor(step * minor / major + 1/2) for |step| <= |major| and
// |minor| <= |major|, major != 0. The magnitudes are multiplied unsigned:
// with ints at both ends of their range the product needs all 64 bits.
std::int64_t roundedOffset(std::int64_t step, std::int64_t minor, std::int64_t major) {
    const bool negative = (((step < 0) != (minor < 0)) != (major < 0)) && step != 0 && minor != 0;
    const auto magnitude = [](std::int64_t v) { return static_cast<std::uint64_t>(v < 0 ? -v : v); };
    const std::uint64_t denominator = magnitude(major);
    const std::uint64_t product = magnitude(step) * magnitude(minor);
    const auto quotient = static_cast<std::int64_t>(product / denominator);
    const std::uint64_t remainder = product % denominator;
    if (!negative) return quotient + (2 * remainder >= denominator ? 1 : 0);
    // -(q + r/d) + 1/2 rounds down to -q while r/d <= 1/2.
    return -quotient - (2 * remainder > denominator ? 1 : 0);
}

// Plots (major, minor) pairs, swapped back to (x, y) for a y-major line.
template <bool kXMajor>
void drawAlongMajor(Surface& surface, std::int64_t major0, std::int64_t minor0, std::int64_t major1,
                    std::int64_t minor1, Color color, PenMode mode) {
    const std::int64_t majorDelta = major1 - major0;
    const std::int64_t minorDelta = minor1 - minor0;
    const std::int64_t majorLimit = kXMajor ? surface.width() : surface.height();
    const std::int64_t minorLimit = kXMajor ? surface.height() : surface.width();
    // The pixels drawn: [major0, major1) going up, (major1, major0] going
    // down; visited in increasing order either way, cut to the surface.
    const std::int64_t low = majorDelta > 0 ? major0 : major1 + 1;
    const std::int64_t high = majorDelta > 0 ? major1 : major0 + 1;
    const std::int64_t first = std::max<std::int64_t>(low, 0);
    const std::int64_t end = std::min(high, majorLimit);
    const std::uint32_t pen = color.rgb();
    for (std::int64_t m = first; m < end; ++m) {
        const std::int64_t n = minor0 + roundedOffset(m - major0, minorDelta, majorDelta);
        if (n < 0 || n >= minorLimit) continue;
        const int x = static_cast<int>(kXMajor ? m : n);
        const int y = static_cast<int>(kXMajor ? n : m);
        std::uint32_t& pixel = surface.row(y)[x];
        pixel = mode == PenMode::xorPen ? pixel ^ pen : pen;
    }
}

}  // namespace

void drawLine(Surface& surface, int x0, int y0, int x1, int y1, Color color, PenMode mode) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    if (dx == 0 && dy == 0) return;
    if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
        drawAlongMajor<true>(surface, x0, y0, x1, y1, color, mode);
    } else {
        drawAlongMajor<false>(surface, y0, x0, y1, x1, color, mode);
    }
}

}  // namespace ort::gfx
