// Colours, rectangles and the surface's own bounds checks.
#include <gtest/gtest.h>

#include <limits>

#include "gfx/Color.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"
#include "tests/gfx/GfxTestSupport.h"

namespace ort::gfx::test {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

TEST(Color, ColorRefsAreReadBlueGreenRed) {
    EXPECT_EQ(colors::white.rgb(), 0xFFFFFFu);
    EXPECT_EQ(colors::black.rgb(), 0x000000u);
    EXPECT_EQ(colors::cream.rgb(), 0xFFEECCu);      // red 255, green 238, blue 204
    EXPECT_EQ(colors::lightBlue.rgb(), 0xCCEEFFu);  // red 204, green 238, blue 255
    EXPECT_EQ(Color::fromColorRef(0x123456).toColorRef(), 0x123456u);
    // The top byte is ignored, and the low byte, which is red in a colour ref, becomes the high
    // byte of rgb: 0x0000FF reads as 0xFF0000.
    EXPECT_EQ(Color::fromColorRef(0xFF000000u | 0x0000FF).rgb(), 0xFF0000u);
    EXPECT_EQ(Color(0xAB123456u).rgb(), 0x123456u);
}

TEST(Rect, SizesAndOverlapsSurviveExtremeCoordinates) {
    // The right edge stops at kMax instead of overflowing, and the negative height leaves bottom
    // at -5, less than top.
    EXPECT_EQ(Rect::fromSize(kMax - 1, 0, 10, -5), (Rect{kMax - 1, 0, kMax, -5}));
    // The width comes back in a type wider than int, since kMax minus kMin is 4294967295.
    EXPECT_EQ((Rect{kMin, kMin, kMax, kMax}).width(), 0xFFFFFFFFll);
    EXPECT_EQ((Rect{5, 0, 4, 1}).width(), 0);
    EXPECT_TRUE(intersection({0, 0, 2, 2}, {2, 0, 4, 2}).isEmpty());
    EXPECT_EQ(intersection({0, 0, 3, 3}, {2, 1, 9, 9}), (Rect{2, 1, 3, 3}));
    // Against an inverted rectangle the result is the default Rect.
    EXPECT_EQ(intersection({0, 0, 3, 3}, {9, 9, 1, 1}), Rect{});
}

TEST(Surface, AccessOutsideIsHarmless) {
    Surface s(3, 2, colors::cream);
    EXPECT_EQ(s.bounds(), (Rect{0, 0, 3, 2}));
    s.setPixel(2, 1, colors::white);
    for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {kMin, kMax}}) {
        s.setPixel(x, y, colors::white);
        // Writes outside the surface are dropped, and reads outside give black.
        EXPECT_EQ(s.pixel(x, y), colors::black);
    }
    EXPECT_TRUE(matches(s, [](int x, int y) { return x == 2 && y == 1 ? colors::white : colors::cream; }));
    // row() gives the raw stored value for a row inside the surface and null for rows outside it.
    EXPECT_EQ(s.row(1)[2], 0xFFFFFFu);
    EXPECT_EQ(s.row(-1), nullptr);
    EXPECT_EQ(s.row(2), nullptr);

    // Negative sizes become zero, and sides above kMaxSide are cut to it.
    const Surface negative(-4, 5);
    EXPECT_EQ(negative.width(), 0);
    EXPECT_EQ(negative.height(), 0);
    EXPECT_TRUE(negative.bounds().isEmpty());
    const Surface capped(Surface::kMaxSide + 1, 1);
    EXPECT_EQ(capped.width(), Surface::kMaxSide);
}

}  // namespace
}  // namespace ort::gfx::test
