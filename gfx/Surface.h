// The pixels an editor is drawn into, and the image data drawn from
// (backgrounds, knob strips, buttons): width x height colours, row by row,
// with no padding, so a row is width consecutive 0x00RRGGBB values.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/Color.h"
#include "gfx/Rect.h"

namespace ort::gfx {

class Surface {
public:
    // Caps each side so that the stretch filter's 64-bit sums cannot
    // overflow; no editor comes anywhere near it.
    static constexpr int kMaxSide = 1 << 15;

    Surface() = default;
    // A negative side counts as 0 and a side above kMaxSide as kMaxSide;
    // a surface without pixels has both sides 0.
    Surface(int width, int height, Color fill = colors::black);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    // Outside the surface pixel() answers black and setPixel() does nothing.
    Color pixel(int x, int y) const { return contains(x, y) ? Color(pixels_[index(x, y)]) : Color(); }
    void setPixel(int x, int y, Color color) {
        if (contains(x, y)) pixels_[index(x, y)] = color.rgb();
    }

    // Null for a row outside the surface.
    std::uint32_t* row(int y) { return y >= 0 && y < height_ ? pixels_.data() + index(0, y) : nullptr; }
    const std::uint32_t* row(int y) const {
        return y >= 0 && y < height_ ? pixels_.data() + index(0, y) : nullptr;
    }

    void fill(Color color);

    friend bool operator==(const Surface& a, const Surface& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }
    friend bool operator!=(const Surface& a, const Surface& b) { return !(a == b); }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Image data is held exactly like a drawing target.
using Bitmap = Surface;

}  // namespace ort::gfx
