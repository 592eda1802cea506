// The stretch filter's exact values: bilinear when enlarging, area average
// when shrinking, exact copies at the same size, and clipping that never
// changes a visible pixel.
#include <gtest/gtest.h>

#include <limits>

#include "gfx/Stretch.h"
#include "tests/gfx/GfxTestSupport.h"

namespace ort::gfx::test {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

TEST(Stretch, TwoByTwoToFourByFourBlendsBetweenPixelCentres) {
    // Red top right, green bottom left, blue bottom right: each channel
    // shows one source pixel's weight at every destination pixel. Along an
    // axis the weights are 1, 3/4, 1/4, 0 (edge pixels extend past the
    // centres); the products are rounded once, halves up.
    Surface source(2, 2, colors::black);
    source.setPixel(1, 0, Color(0xFF0000));
    source.setPixel(0, 1, Color(0x00FF00));
    source.setPixel(1, 1, Color(0x0000FF));
    const int red[4][4] = {{0, 64, 191, 255}, {0, 48, 143, 191}, {0, 16, 48, 64}, {0, 0, 0, 0}};
    const int blue[4][4] = {{0, 0, 0, 0}, {0, 16, 48, 64}, {0, 48, 143, 191}, {0, 64, 191, 255}};
    Surface s(6, 6, colors::cream);
    drawBitmapStretched(s, {1, 1, 5, 5}, source);
    EXPECT_TRUE(matches(s, [&](int x, int y) {
        if (x < 1 || x > 4 || y < 1 || y > 4) return colors::cream;
        const int i = x - 1;
        const int j = y - 1;
        return Color::fromRgb(red[j][i], red[i][j], blue[j][i]);  // green mirrors red
    }));
}

TEST(Stretch, OnePixelSourceFillsTheRectangle) {
    const Surface dot(1, 1, colors::lightBlue);
    Surface s(7, 5, colors::black);
    drawBitmapStretched(s, {2, 1, 7, 4}, dot);
    EXPECT_TRUE(matches(
        s, [](int x, int y) { return x >= 2 && y >= 1 && y < 4 ? colors::lightBlue : colors::black; }));

    const Surface column = numbered(1, 3);  // stretched sideways only
    Surface wide(5, 3);
    drawBitmapStretched(wide, wide.bounds(), column);
    EXPECT_TRUE(matches(wide, [&](int, int y) { return column.pixel(0, y); }));
}

TEST(Stretch, SameSizeCopiesExactly) {
    const Surface source = numbered(5, 4);
    Surface s(5, 4, colors::white);
    drawBitmapStretched(s, s.bounds(), source);
    EXPECT_EQ(s, source);
}

TEST(Stretch, ShrinkingAveragesTheCoveredArea) {
    // 3 -> 2: each destination pixel covers one and a half source pixels.
    Surface row(3, 1);
    row.setPixel(0, 0, Color::fromRgb(0, 0, 0));
    row.setPixel(1, 0, Color::fromRgb(90, 90, 3));
    row.setPixel(2, 0, Color::fromRgb(180, 180, 0));
    Surface s(2, 1);
    drawBitmapStretched(s, s.bounds(), row);
    EXPECT_EQ(s.pixel(0, 0), Color::fromRgb(30, 30, 1));    // (0 + 90/2) / 1.5, 1.5/1.5
    EXPECT_EQ(s.pixel(1, 0), Color::fromRgb(150, 150, 1));  // (90/2 + 180) / 1.5, 1.5/1.5

    // 4 x 4 -> 2 x 2: plain 2 x 2 means, rounded half up.
    Surface block(4, 4, colors::white);
    block.setPixel(0, 0, colors::black);
    block.setPixel(3, 3, Color::fromRgb(254, 254, 254));
    Surface small(2, 2);
    drawBitmapStretched(small, small.bounds(), block);
    EXPECT_EQ(small.pixel(0, 0), Color::fromRgb(191, 191, 191));  // 765 / 4 = 191.25
    EXPECT_EQ(small.pixel(1, 0), colors::white);
    EXPECT_EQ(small.pixel(1, 1), colors::white);  // 1019 / 4 = 254.75
}

TEST(Stretch, ClippingKeepsEveryVisiblePixel) {
    const Surface source = numbered(5, 3);
    Surface whole(40, 30, colors::black);
    drawBitmapStretched(whole, {3, 2, 37, 28}, source);
    // The same rectangle seen through a window onto every edge of it.
    for (const auto& [left, top] : {std::pair{0, 0}, {20, 0}, {0, 15}, {20, 15}, {10, 8}}) {
        Surface window(20, 15, colors::black);
        drawBitmapStretched(window, {3 - left, 2 - top, 37 - left, 28 - top}, source);
        EXPECT_TRUE(matches(window, [&](int x, int y) { return whole.pixel(x + left, y + top); }));
    }
}

TEST(Stretch, HostileRectanglesStayInBounds) {
    const Surface source = numbered(4, 4);
    Surface s(5, 5, colors::cream);
    const Surface before = s;
    for (const Rect& r : {Rect{2, 2, 2, 4}, Rect{4, 1, 1, 3}, Rect{5, 0, 9, 5}, Rect{-9, -9, 0, 0}}) {
        drawBitmapStretched(s, r, source);
        EXPECT_EQ(s, before);
    }
    stretchRect(s, s.bounds(), source, {4, 0, 8, 4});  // source rectangle wholly outside
    EXPECT_EQ(s, before);

    // Part of the source rectangle lies outside: the rest fills the target.
    Surface partial(2, 2);
    stretchRect(partial, partial.bounds(), source, {2, 2, 9, 9});
    Surface expected(2, 2);
    stretchRect(expected, expected.bounds(), source, {2, 2, 4, 4});
    EXPECT_EQ(partial, expected);

    // A target of extreme size: only the visible part is computed.
    const Surface dot(1, 1, colors::white);
    drawBitmapStretched(s, {kMin, kMin, kMax, kMax}, dot);
    EXPECT_TRUE(matches(s, [](int, int) { return colors::white; }));
    // The surface sits at the middle of the target, which samples the
    // middle of the source: (1,1) to (2,2) blended half and half, so x and
    // y parts 1.5, rounded up.
    drawBitmapStretched(s, {kMin, kMin, kMax, kMax}, source);
    EXPECT_TRUE(matches(s, [](int, int) { return Color(0x100202); }));
}

}  // namespace
}  // namespace ort::gfx::test
