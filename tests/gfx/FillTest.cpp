// Fill, frame and invert, each checked over the whole surface: inside,
// partly over every edge, fully outside, empty, inverted and extreme.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "gfx/Fill.h"
#include "tests/gfx/GfxTestSupport.h"

namespace ort::gfx::test {
namespace {

// The int extremes make rectangles whose width or height cannot fit in an int, so any clipping
// that subtracts edges directly would overflow on these cases.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Rectangles against a 6 x 5 surface.
const std::vector<Rect> kHostileRects = {
    {1, 1, 4, 3},    {-2, 1, 3, 3},          {4, 1, 9, 3}, {1, -3, 4, 2},
    {1, 3, 4, 8},    {-5, -5, 20, 20},       {6, 0, 9, 5}, {0, 5, 6, 9},
    {-3, -3, 0, 5},  {2, 2, 2, 4},           {4, 1, 1, 3}, {kMin, kMin, kMax, kMax},
    {kMin, 2, 3, 3}, {kMax - 1, 0, kMax, 5},
};

// Expected pixels come from the rectangle's own contains, so each test checks the drawing routine
// against that rule at every pixel of the surface.
bool inside(const Rect& r, int x, int y) { return r.contains(x, y); }

TEST(Fill, WritesExactlyTheClippedRectangle) {
    for (const Rect& r : kHostileRects) {
        SCOPED_TRACE(::testing::Message() << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom);
        Surface s = numbered(6, 5);
        const Surface before = s;
        // The fill goes over a numbered surface, so an untouched pixel keeps its own distinct
        // colour and any write outside r shows up as a mismatch.
        fillRect(s, r, colors::cream);
        EXPECT_TRUE(
            matches(s, [&](int x, int y) { return inside(r, x, y) ? colors::cream : before.pixel(x, y); }));
    }
}

TEST(Invert, XorsWithWhiteInsideOnlyAndTwiceRestores) {
    for (const Rect& r : kHostileRects) {
        Surface s = numbered(6, 5);
        const Surface before = s;
        invertRect(s, r);
        EXPECT_TRUE(matches(s, [&](int x, int y) {
            // XOR with 0xFFFFFF flips all 24 colour bits; the numbered pixel 0x100000 at (0,0)
            // becomes 0xEFFFFF, and a second XOR gives 0x100000 back.
            return inside(r, x, y) ? Color(before.pixel(x, y).rgb() ^ 0xFFFFFF) : before.pixel(x, y);
        }));
        invertRect(s, r);
        EXPECT_EQ(s, before);
    }
}

TEST(Frame, DrawsTheInnerBorderOnly) {
    for (const Rect& r : kHostileRects) {
        Surface s = numbered(6, 5);
        const Surface before = s;
        frameRect(s, r, colors::white);
        // The border is what r contains and inner does not; for the one-pixel-wide {1,0,2,3}
        // below, inner is {2,1,1,2} and contains nothing, so every pixel of r is border.
        const Rect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        EXPECT_TRUE(matches(s, [&](int x, int y) {
            return inside(r, x, y) && !inside(inner, x, y) ? colors::white : before.pixel(x, y);
        }));
    }
    Surface s(4, 3, colors::black);
    frameRect(s, {1, 0, 2, 3}, colors::white);  // one pixel wide: all border
    EXPECT_TRUE(matches(s, [](int x, int) { return x == 1 ? colors::white : colors::black; }));
}

}  // namespace
}  // namespace ort::gfx::test
