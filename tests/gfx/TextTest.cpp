// The font's coverage and metrics, text width, the degree sign in both
// encodings, exact centring, and clipping to the rectangle and surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "gfx/Font.h"
#include "gfx/Text.h"
#include "tests/gfx/GfxTestSupport.h"

namespace ort::gfx::test {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Rows top..bottom of the surface between columns x0 and x1 as pictures.
std::vector<std::string> inkRows(const Surface& s, int x0, int x1, int top, int bottom) {
    std::vector<std::string> rows;
    for (int y = top; y < bottom; ++y) rows.push_back(rowPicture(s, y, x0, x1, colors::black));
    return rows;
}

using Rows = std::vector<std::string>;

TEST(Font, CoversPrintableAsciiAndTheDegreeSignWithinTheCell) {
    for (int code = 0; code < 256; ++code) {
        const bool printable = (code >= 0x20 && code <= 0x7E) || code == font::kDegreeSign;
        const auto c = static_cast<unsigned char>(code);
        EXPECT_EQ(font::hasGlyph(c), printable) << code;
        const font::Glyph& glyph = font::glyphFor(c);
        EXPECT_GE(glyph.width, 1) << code;
        EXPECT_LE(glyph.width, 5) << code;
        if (!printable) {
            EXPECT_EQ(&glyph, &font::glyphFor(0x01)) << code;
        }
    }
    for (const char digit : std::string("0123456789")) EXPECT_EQ(font::glyphFor(digit).width, 4) << digit;
    // Capitals and digits stand on the baseline and reach the cap height;
    // descenders go below it.
    const auto inkRowsOf = [](char c) {
        int top = font::kCellHeight;
        int bottom = -1;
        for (int row = 0; row < font::kCellHeight; ++row) {
            const auto& rows = font::glyphFor(static_cast<unsigned char>(c)).rows;
            if (rows[static_cast<std::size_t>(row)] == 0) continue;
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
        return std::pair{top, bottom};
    };
    for (const char c : std::string("ABEHMZ0489")) EXPECT_EQ(inkRowsOf(c), (std::pair{2, 9})) << c;
    for (const char c : std::string("aceosx")) EXPECT_EQ(inkRowsOf(c), (std::pair{5, 9})) << c;
    for (const char c : std::string("gpqy")) EXPECT_EQ(inkRowsOf(c), (std::pair{5, 11})) << c;
    EXPECT_EQ(inkRowsOf(' '), (std::pair{font::kCellHeight, -1}));
}

TEST(Text, WidthIsInkWithSpacingBetweenGlyphs) {
    EXPECT_EQ(textWidth(""), 0);
    EXPECT_EQ(textWidth("1"), 4);
    EXPECT_EQ(textWidth("10"), 9);
    EXPECT_EQ(textWidth("-oo"), 3 + 1 + 4 + 1 + 4);
    EXPECT_EQ(textWidth("Load 3"), 27);
    EXPECT_EQ(textWidth("\x01"), font::glyphFor(0x01).width);
}

TEST(Text, DegreeSignInLatin1AndUtf8DrawsTheSameGlyph) {
    Surface latin1(20, 12, colors::white);
    Surface utf8(20, 12, colors::white);
    drawText(latin1, 1, 0, "9\xB0", colors::black);
    drawText(utf8, 1, 0, "9\xC2\xB0", colors::black);
    EXPECT_EQ(latin1, utf8);
    EXPECT_EQ(textWidth("9\xC2\xB0"), textWidth("9\xB0"));
    EXPECT_EQ(inkRows(latin1, 6, 9, 1, 6), (Rows{"...", ".#.", "#.#", ".#.", "..."}));
    // A lead byte without its partner is a character of its own.
    EXPECT_EQ(textWidth("\xC2"), font::glyphFor(0x01).width);
    EXPECT_EQ(textWidth("\xC2\x41"), font::glyphFor(0x01).width + 1 + font::glyphFor('A').width);
}

TEST(Text, CentredExactlyWithTransparentBackground) {
    // "Load 3" is 27 wide: in 60 x 20 at (10, 30) its cell starts at
    // x = 10 + 16, y = 30 + 4, so the L's stem is column 26, rows 36-43.
    Surface s = numbered(80, 60);
    const Surface before = s;
    drawTextCentered(s, {10, 30, 70, 50}, "Load 3", colors::black);
    EXPECT_EQ(inkRows(s, 25, 31, 34, 46), (Rows{"......", "......", ".#....", ".#....", ".#....", ".#....",
                                                ".#....", ".#....", ".#....", ".####.", "......", "......"}));
    int changed = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (s.pixel(x, y) == before.pixel(x, y)) continue;
            ++changed;
            EXPECT_EQ(s.pixel(x, y), colors::black);
            EXPECT_TRUE(x >= 26 && x < 26 + 27 && y >= 36 && y < 44) << x << ',' << y;
        }
    }
    EXPECT_GT(changed, 40);

    // An odd pixel left over goes to the right and bottom.
    Surface odd(20, 20, colors::white);
    drawTextCentered(odd, {0, 0, 9, 15}, "1", colors::black);
    EXPECT_EQ(inkRows(odd, 2, 6, 3, 5), (Rows{"..#.", ".##."}));
}

TEST(Text, ClippedToTheRectangleAndTheSurface) {
    // Wider than its rectangle: centred, the odd pixel of the overhang on
    // the left (floor(-11 / 2) = -6), and only the part inside drawn.
    Surface full(40, 20, colors::white);
    drawText(full, 4, 4, "Load 3", colors::black);
    Surface s(40, 20, colors::white);
    const Rect r{10, 4, 26, 16};
    drawTextCentered(s, r, "Load 3", colors::black);
    EXPECT_TRUE(
        matches(s, [&](int x, int y) { return r.contains(x, y) ? full.pixel(x, y) : colors::white; }));

    for (const Rect& empty : {Rect{5, 5, 5, 30}, Rect{30, 0, 2, 20}}) {
        Surface e(40, 20, colors::white);
        drawTextCentered(e, empty, "Load 3", colors::black);
        EXPECT_TRUE(matches(e, [](int, int) { return colors::white; }));
    }

    // A rectangle over the whole int range puts the "1" at (-3, -7): of its
    // ink only the base's right end, at (0, 2), is on the surface.
    Surface tiny(4, 4, colors::white);
    drawTextCentered(tiny, {kMin, kMin, kMax, kMax}, "1", colors::black);
    EXPECT_TRUE(matches(tiny, [](int x, int y) { return x == 0 && y == 2 ? colors::black : colors::white; }));

    // Off every edge of the surface, and far outside it.
    for (const auto& [x, y] : {std::pair{-3, 0}, {37, 0}, {0, -8}, {0, 15}, {kMin, kMin}, {kMax, kMax}}) {
        Surface edge(40, 20, colors::white);
        drawText(edge, x, y, "Wg|", colors::black);
        Surface big(120, 100, colors::white);
        if (x > -100 && x < 100 && y > -100 && y < 100) drawText(big, x + 40, y + 40, "Wg|", colors::black);
        EXPECT_TRUE(matches(edge, [&](int px, int py) { return big.pixel(px + 40, py + 40); }))
            << x << ',' << y;
    }
}

}  // namespace
}  // namespace ort::gfx::test
