// Icons: opaque pixels copied, transparent ones and everything around left
// alone, at every edge of the surface.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "gfx/Icon.h"
#include "tests/gfx/GfxTestSupport.h"

namespace ort::gfx::test {
namespace {

// A 16 x 16 icon whose pixels are all different, opaque on a ring and an
// off-centre dot (no symmetry, so a mirrored or transposed mask shows).
Icon ringIcon(std::vector<Color>& pixels) {
    static const std::uint32_t mask[16] = {
        0b0000011111100000, 0b0001111111111000, 0b0011100000011100, 0b0111000000001110,
        0b0110000000000110, 0b1100000000000011, 0b1100000000000011, 0b1100001110000011,
        0b1100000010000011, 0b1100000000000011, 0b1100000000000011, 0b0110000000000110,
        0b0111000000001110, 0b0011100000011100, 0b0001111111111000, 0b0000011111100000,
    };
    // The caller keeps the colours, and the drawing test reads them back as its expected values.
    pixels.clear();
    // Pixel i gets 0xC00000 + i in row-major order, so (3,2) has index 2 * 16 + 3 = 35 and colour
    // 0xC00023.
    for (std::uint32_t i = 0; i < 256; ++i) pixels.push_back(Color(0xC00000 + i));
    return Icon(16, 16, pixels.data(), mask);
}

TEST(Icon, MaskBitsReadLeftToRight) {
    // Only the mask is read here; the pixel colours play no part.
    const Color pixels[2 * 8] = {};
    const std::uint32_t mask[2] = {0b10000001, 0b00011000};
    const Icon icon(8, 2, pixels, mask);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(icon.isOpaque(x, 0), x == 0 || x == 7) << x;
        EXPECT_EQ(icon.isOpaque(x, 1), x == 3 || x == 4) << x;
    }
    // Coordinates outside the 8 x 2 icon count as transparent instead of reading past the mask.
    EXPECT_FALSE(icon.isOpaque(-1, 0));
    EXPECT_FALSE(icon.isOpaque(8, 0));
    EXPECT_FALSE(icon.isOpaque(0, 2));
}

TEST(Icon, DrawsOpaquePixelsOnlyAndClipsAtEveryEdge) {
    std::vector<Color> pixels;
    const Icon icon = ringIcon(pixels);
    constexpr int kMin = std::numeric_limits<int>::min();
    for (const auto& [left, top] :
         {std::pair{2, 3}, {-5, 0}, {10, 2}, {1, -7}, {0, 12}, {-16, 0}, {20, 20}, {kMin, kMin}}) {
        SCOPED_TRACE(::testing::Message() << left << ',' << top);
        Surface s = numbered(20, 18);
        const Surface before = s;
        drawIcon(s, left, top, icon);
        EXPECT_TRUE(matches(s, [&](int x, int y) {
            // This is done in 64 bits because 0 - kMin does not fit in an int.
            const long long ix = static_cast<long long>(x) - left;
            const long long iy = static_cast<long long>(y) - top;
            const bool inIcon = ix >= 0 && ix < 16 && iy >= 0 && iy < 16;
            // The index iy * 16 + ix is the same row-major numbering ringIcon used to build the
            // colours.
            return inIcon && icon.isOpaque(static_cast<int>(ix), static_cast<int>(iy))
                       ? pixels[static_cast<std::size_t>(iy * 16 + ix)]
                       : before.pixel(x, y);
        }));
    }
}

TEST(Icon, KeyColorMakesThosePixelsTransparent) {
    Surface image(8, 8, colors::white);
    image.setPixel(2, 5, Color(0x123456));
    image.setPixel(7, 0, Color(0x654321));
    // Every white pixel becomes transparent, so only the two coloured pixels are drawn over the
    // cream surface.
    const Icon icon = Icon::withKeyColor(image, colors::white);
    Surface s(8, 8, colors::cream);
    drawIcon(s, 0, 0, icon);
    EXPECT_TRUE(matches(s, [&](int x, int y) {
        return image.pixel(x, y) == colors::white ? colors::cream : image.pixel(x, y);
    }));
}

}  // namespace
}  // namespace ort::gfx::test
