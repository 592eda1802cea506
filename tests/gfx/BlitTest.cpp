// Block copies: each destination pixel comes from the matching source
// pixel, only where both exist, including copies within one surface.
#include <gtest/gtest.h>

#include <limits>

#include "gfx/Blit.h"
#include "tests/gfx/GfxTestSupport.h"

namespace ort::gfx::test {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

struct Copy {
    int x, y, width, height, sourceX, sourceY;
};

// What copyRect must produce, pixel by pixel, with 64-bit arithmetic.
Color expectedAfter(const Surface& before, const Surface& source, const Copy& c, int x, int y) {
    const long long i = static_cast<long long>(x) - c.x;
    const long long j = static_cast<long long>(y) - c.y;
    const long long sx = c.sourceX + i;
    const long long sy = c.sourceY + j;
    const bool copied = i >= 0 && i < c.width && j >= 0 && j < c.height && sx >= 0 && sx < source.width() &&
                        sy >= 0 && sy < source.height();
    return copied ? source.pixel(static_cast<int>(sx), static_cast<int>(sy)) : before.pixel(x, y);
}

TEST(CopyRect, ClipsAgainstDestinationAndSourceAtEveryEdge) {
    const Surface source = numbered(5, 4);
    const Copy copies[] = {
        {1, 1, 3, 2, 2, 1},    // inside both
        {-2, 1, 4, 2, 0, 0},   // off the destination's left
        {5, 5, 4, 4, 0, 0},    // off its right and bottom
        {0, -1, 2, 3, 1, 1},   // off its top
        {0, 0, 3, 3, -2, -1},  // source off its left and top
        {1, 1, 4, 4, 3, 2},    // source off its right and bottom
        {0, 0, 9, 9, 5, 0},    // source wholly outside
        {7, 0, 2, 2, 0, 0},    // destination wholly outside
        {1, 1, -2, 3, 0, 0},   // negative width
        {1, 1, 2, -3, 0, 0},   // negative height
        {kMin, kMin, kMax, kMax, kMin, kMin},
        {0, 0, kMax, kMax, 0, 0},
        {kMax, 0, kMax, 2, 0, 0},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(::testing::Message() << c.x << ',' << c.y << ' ' << c.width << 'x' << c.height
                                          << " from " << c.sourceX << ',' << c.sourceY);
        Surface destination(7, 6, colors::cream);
        const Surface before = destination;
        copyRect(destination, c.x, c.y, c.width, c.height, source, c.sourceX, c.sourceY);
        EXPECT_TRUE(
            matches(destination, [&](int x, int y) { return expectedAfter(before, source, c, x, y); }));
    }
}

TEST(CopyRect, OverlappingCopyWithinOneSurfaceReadsBeforeWriting) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            Surface s = numbered(8, 7);
            const Surface before = s;
            const Copy c{2 + dx, 2 + dy, 4, 3, 2, 2};
            copyRect(s, c.x, c.y, c.width, c.height, s, c.sourceX, c.sourceY);
            const auto expected = [&](int x, int y) { return expectedAfter(before, before, c, x, y); };
            EXPECT_TRUE(matches(s, expected)) << dx << ',' << dy;
        }
    }
}

TEST(DrawBitmap, PlacesTheWholeBitmapAndClips) {
    const Bitmap bitmap = numbered(3, 2);
    const Surface blank(4, 4, colors::black);
    for (const auto& [x, y] : {std::pair{1, 1}, {-2, -1}, {3, 3}, {-3, 0}, {kMin, kMax}}) {
        Surface s = blank;
        drawBitmap(s, x, y, bitmap);
        EXPECT_TRUE(matches(s, [&](int px, int py) {
            return expectedAfter(blank, bitmap, {x, y, 3, 2, 0, 0}, px, py);
        }));
    }
}

}  // namespace
}  // namespace ort::gfx::test
