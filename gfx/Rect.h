// Win32-style rectangles: {left, top, right, bottom}, right and bottom
// exclusive. A rectangle with right <= left or bottom <= top is empty,
// inverted ones included, and every operation draws nothing for it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ort::gfx {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // From a corner and a size; a far corner past the int range is pinned
    // to it rather than wrapping round.
    static constexpr Rect fromSize(int x, int y, int width, int height) {
        return {x, y, saturatedSum(x, width), saturatedSum(y, height)};
    }

    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    // 64-bit, because right - left of two extreme ints does not fit an int.
    constexpr std::int64_t width() const { return isEmpty() ? 0 : std::int64_t{right} - left; }
    constexpr std::int64_t height() const { return isEmpty() ? 0 : std::int64_t{bottom} - top; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

private:
    static constexpr int saturatedSum(int a, int b) {
        const std::int64_t sum = std::int64_t{a} + b;
        return static_cast<int>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

// The overlap of two rectangles; {0, 0, 0, 0} when they do not overlap, so
// that callers can test the result with isEmpty alone.
constexpr Rect intersection(const Rect& a, const Rect& b) {
    const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return r.isEmpty() ? Rect{} : r;
}

}  // namespace ort::gfx
