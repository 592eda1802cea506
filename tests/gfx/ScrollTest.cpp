// Scrolling: pixels move inside the area only, and the uncovered strip
// keeps its pixels or takes the fill colour.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "gfx/Scroll.h"
#include "tests/gfx/GfxTestSupport.h"

namespace ort::gfx::test {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Pixel (x, y) after the scroll: from (x - dx, y - dy) when both lie in
// the area as seen on the surface, else filled if uncovered, else as was.
Color expectedAfter(const Surface& before, const Rect& area, int dx, int dy, std::optional<Color> fill, int x,
                    int y) {
    const Rect region = intersection(area, before.bounds());
    if (!region.contains(x, y)) return before.pixel(x, y);
    const long long sx = static_cast<long long>(x) - dx;
    const long long sy = static_cast<long long>(y) - dy;
    if (sx >= region.left && sx < region.right && sy >= region.top && sy < region.bottom) {
        return before.pixel(static_cast<int>(sx), static_cast<int>(sy));
    }
    return fill.value_or(before.pixel(x, y));
}

TEST(Scroll, MovesInsideTheAreaInEveryDirection) {
    const Rect areas[] = {{1, 1, 7, 6}, {-2, 2, 4, 9}, {0, 0, 8, 7}, {3, 3, 3, 5}, {kMin, kMin, kMax, kMax}};
    const int offsets[][2] = {{2, 0},  {-2, 0}, {0, 1},  {0, -3},   {1, -1},
                              {-3, 2}, {6, 0},  {0, -9}, {kMin, 0}, {kMax, kMax}};
    for (const Rect& area : areas) {
        for (const auto& d : offsets) {
            for (const std::optional<Color> fill :
                 {std::optional<Color>{}, std::optional<Color>{colors::cream}}) {
                SCOPED_TRACE(::testing::Message()
                             << "area " << area.left << ',' << area.top << ',' << area.right << ','
                             << area.bottom << " by " << d[0] << ',' << d[1]);
                Surface s = numbered(8, 7);
                const Surface before = s;
                scrollRect(s, area, d[0], d[1], fill);
                EXPECT_TRUE(matches(
                    s, [&](int x, int y) { return expectedAfter(before, area, d[0], d[1], fill, x, y); }));
            }
        }
    }
}

TEST(Scroll, RightByTwoPixelsExactly) {
    Surface s = numbered(5, 1);
    scrollRect(s, s.bounds(), 2, 0, colors::white);
    EXPECT_EQ(s.pixel(0, 0), colors::white);
    EXPECT_EQ(s.pixel(1, 0), colors::white);
    EXPECT_EQ(s.pixel(2, 0), numbered(5, 1).pixel(0, 0));
    EXPECT_EQ(s.pixel(4, 0), numbered(5, 1).pixel(2, 0));
}

}  // namespace
}  // namespace ort::gfx::test
