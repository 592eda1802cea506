// Small images with transparent pixels (the editors' 16x16 and 8x8 icons),
// drawn like DrawIcon: opaque pixels are copied, transparent ones leave the
// destination as it was.
//
// Transparency is a one-bit mask, one 32-bit word per row, the leftmost
// pixel in the highest used bit: pixel x of a row is opaque when bit
// (width - 1 - x) is set. So a mask row written in binary reads like the
// row itself, e.g. 0b00111100 for the middle four pixels of an 8-wide
// icon. (This is the opposite sense of a Win32 AND mask, where a set bit
// lets the background through.)
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/Color.h"
#include "gfx/Surface.h"

namespace ort::gfx {

class Icon {
public:
    // One mask word holds a row, which caps the width.
    static constexpr int kMaxWidth = 32;

    Icon() = default;
    // pixels: width * height colours row by row; maskRows: height words.
    // The width is clamped to [0, kMaxWidth] and the height to
    // [0, Surface::kMaxSide].
    Icon(int width, int height, const Color* pixels, const std::uint32_t* maskRows);
    // Every pixel of image except those of the key colour is opaque; the
    // image is cut to kMaxWidth columns.
    static Icon withKeyColor(const Surface& image, Color transparent);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const Surface& image() const { return image_; }
    // False outside the icon.
    bool isOpaque(int x, int y) const {
        return image_.contains(x, y) && ((mask_[static_cast<std::size_t>(y)] >> (width() - 1 - x)) & 1u) != 0;
    }

private:
    Surface image_;
    std::vector<std::uint32_t> mask_;
};

// The icon's opaque pixels with its top-left corner at (x, y), clipped.
void drawIcon(Surface& destination, int x, int y, const Icon& icon);

}  // namespace ort::gfx
