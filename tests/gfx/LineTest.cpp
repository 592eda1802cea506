// Lines: exact pixels in both directions, the end pixel left out, XOR
// drawing that undoes itself, and clipping that never moves a pixel.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "gfx/Line.h"
#include "tests/gfx/GfxTestSupport.h"

namespace ort::gfx::test {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// The surface as rows of '#' (white) and '.' (anything else).
std::vector<std::string> picture(const Surface& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.height(); ++y) rows.push_back(rowPicture(s, y, 0, s.width(), colors::white));
    return rows;
}

std::vector<std::string> lineOn(int width, int height, int x0, int y0, int x1, int y1) {
    Surface s(width, height);
    drawLine(s, x0, y0, x1, y1, colors::white);
    return picture(s);
}

using Rows = std::vector<std::string>;

TEST(Line, HorizontalAndVerticalLeaveOutTheEndInEitherDirection) {
    EXPECT_EQ(lineOn(7, 2, 1, 1, 5, 1), (Rows{".......", ".####.."}));
    EXPECT_EQ(lineOn(7, 2, 5, 1, 1, 1), (Rows{".......", "..####."}));
    EXPECT_EQ(lineOn(2, 5, 1, 0, 1, 3), (Rows{".#", ".#", ".#", "..", ".."}));
    EXPECT_EQ(lineOn(2, 5, 1, 3, 1, 0), (Rows{"..", ".#", ".#", ".#", ".."}));
    EXPECT_EQ(lineOn(3, 3, 1, 1, 1, 1), (Rows{"...", "...", "..."}));
}

TEST(Line, DiagonalsAndSlopesRoundHalvesTowardTheLargerCoordinate) {
    EXPECT_EQ(lineOn(5, 5, 0, 0, 4, 4), (Rows{"#....", ".#...", "..#..", "...#.", "....."}));
    EXPECT_EQ(lineOn(5, 5, 4, 0, 0, 4), (Rows{"....#", "...#.", "..#..", ".#...", "....."}));
    // y = 3x/8: 0, .375, .75, 1.125, 1.5, 1.875, 2.25, 2.625, (3)
    EXPECT_EQ(lineOn(9, 4, 0, 0, 8, 3), (Rows{"##.......", "..##.....", "....###..", ".......#."}));
    EXPECT_EQ(lineOn(9, 4, 8, 3, 0, 0), (Rows{".#.......", "..##.....", "....###..", ".......##"}));
    EXPECT_EQ(lineOn(4, 9, 0, 0, 3, 8),
              (Rows{"#...", "#...", ".#..", ".#..", "..#.", "..#.", "..#.", "...#", "...."}));
}

TEST(Line, ReversedLineDiffersOnlyAtItsEnds) {
    // Drawn there and back in XOR mode, every pixel but the two ends is
    // drawn twice, so only the ends are left: for every pair of ends.
    for (int x0 = 0; x0 < 6; ++x0) {
        for (int y0 = 0; y0 < 6; ++y0) {
            for (int x1 = 0; x1 < 6; ++x1) {
                for (int y1 = 0; y1 < 6; ++y1) {
                    Surface s(6, 6);
                    drawLine(s, x0, y0, x1, y1, colors::white, PenMode::xorPen);
                    drawLine(s, x1, y1, x0, y0, colors::white, PenMode::xorPen);
                    const bool distinct = x0 != x1 || y0 != y1;
                    const auto endsOnly = [&](int x, int y) {
                        const bool end = (x == x0 && y == y0) || (x == x1 && y == y1);
                        return distinct && end ? colors::white : colors::black;
                    };
                    ASSERT_TRUE(matches(s, endsOnly)) << x0 << ',' << y0 << " to " << x1 << ',' << y1;
                }
            }
        }
    }
}

TEST(Line, XorTwiceLeavesNoTraceAndWhiteInverts) {
    Surface s = numbered(9, 7);
    const Surface before = s;
    drawLine(s, 1, 6, 8, 2, colors::white, PenMode::xorPen);
    EXPECT_EQ(s.pixel(1, 6), Color(before.pixel(1, 6).rgb() ^ 0xFFFFFF));
    EXPECT_EQ(s.pixel(8, 2), before.pixel(8, 2));
    drawLine(s, 1, 6, 8, 2, colors::white, PenMode::xorPen);
    EXPECT_EQ(s, before);

    Surface grey(3, 1, Color(0x808080));
    drawLine(grey, 0, 0, 2, 0, Color(0x0F00F0), PenMode::xorPen);
    EXPECT_EQ(grey.pixel(0, 0), Color(0x8F8070));
    EXPECT_EQ(grey.pixel(2, 0), Color(0x808080));
}

TEST(Line, PenJoinsSegmentsWithoutDrawingCornersTwice) {
    Surface s(5, 4);
    Pen pen(colors::white, PenMode::xorPen);
    pen.moveTo(0, 0);
    pen.lineTo(s, 4, 0);
    pen.lineTo(s, 4, 3);
    pen.lineTo(s, 0, 3);
    pen.lineTo(s, 0, 0);
    EXPECT_EQ(picture(s), (Rows{"#####", "#...#", "#...#", "#####"}));
    EXPECT_EQ(pen.x(), 0);
    EXPECT_EQ(pen.y(), 0);
}

TEST(Line, ClippingAtEveryEdgeKeepsTheSamePixels) {
    const int ends[][4] = {{-5, 3, 14, 9},  {3, -6, 9, 15},   {14, 1, -3, 8},
                           {2, 14, 12, -4}, {-9, -9, 20, 20}, {-3, 2, -1, 9}};
    for (const auto& e : ends) {
        // The line on a big surface, and seen through a window at (5, 5).
        Surface big(30, 30);
        drawLine(big, e[0] + 5, e[1] + 5, e[2] + 5, e[3] + 5, colors::white);
        Surface window(10, 10);
        drawLine(window, e[0], e[1], e[2], e[3], colors::white);
        EXPECT_TRUE(matches(window, [&](int x, int y) { return big.pixel(x + 5, y + 5); }))
            << e[0] << ',' << e[1];
    }
}

TEST(Line, ExtremeEndsDrawTheVisiblePartExactly) {
    Surface s(6, 4);
    drawLine(s, kMin, kMin, kMax, kMax, colors::white);  // exact diagonal through (0, 0)
    EXPECT_EQ(picture(s), (Rows{"#.....", ".#....", "..#...", "...#.."}));
    s.fill(colors::black);
    drawLine(s, kMax, 1, kMin, 1, colors::white);
    EXPECT_EQ(picture(s), (Rows{"......", "######", "......", "......"}));
    // Three rows over the whole int range: y passes 1.5 just left of x = 0,
    // so the visible part is on row 2.
    s.fill(colors::black);
    drawLine(s, kMin, 0, kMax, 3, colors::white);
    EXPECT_EQ(picture(s), (Rows{"......", "......", "######", "......"}));
    s.fill(colors::black);
    drawLine(s, 0, kMin, 0, kMax, colors::white);
    drawLine(s, kMin, kMin, kMin + 1, kMax, colors::white);
    EXPECT_EQ(picture(s), (Rows{"#.....", "#.....", "#.....", "#....."}));
}

}  // namespace
}  // namespace ort::gfx::test
