/*
 * Builds icons from colour arrays with caller-supplied mask rows, or from an image with a key
 * colour, and draws their opaque pixels clipped to the destination. The image is held in a Surface
 * and the mask as one word per row, so isOpaque answers from both.
 */
#include "gfx/Icon.h"

#include <algorithm>

namespace ort::gfx {

Icon::Icon(int width, int height, const Color* pixels, const std::uint32_t* maskRows)
    : image_(std::clamp(width, 0, kMaxWidth), height) {
    mask_.resize(static_cast<std::size_t>(image_.height()));
    for (int y = 0; y < image_.height(); ++y) {
        // The stride is the caller's width, not the clamped one, so the columns cut off by
        // kMaxWidth are skipped while the rows still line up.
        const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < image_.width(); ++x) {
            image_.setPixel(x, y, pixels[rowStart + static_cast<std::size_t>(x)]);
        }
        mask_[static_cast<std::size_t>(y)] = maskRows[y];
    }
}

Icon Icon::withKeyColor(const Surface& image, Color transparent) {
    Icon icon;
    icon.image_ = Surface(std::min(image.width(), kMaxWidth), image.height());
    icon.mask_.assign(static_cast<std::size_t>(image.height()), 0);
    const int width = icon.image_.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = image.pixel(x, y);
            icon.image_.setPixel(x, y, c);
            // The leftmost pixel gets the highest used bit: in an 8-wide icon, pixel 0 sets bit 7.
            if (c != transparent) icon.mask_[static_cast<std::size_t>(y)] |= 1u << (width - 1 - x);
        }
    }
    return icon;
}

void drawIcon(Surface& destination, int x, int y, const Icon& icon) {
    const Rect target = intersection(Rect::fromSize(x, y, icon.width(), icon.height()), destination.bounds());
    for (int row = target.top; row < target.bottom; ++row) {
        std::uint32_t* out = destination.row(row);
        // The destination coordinates are turned back into icon coordinates; clipping against the
        // bounds keeps both inside their surfaces.
        const int iconY = row - y;
        for (int column = target.left; column < target.right; ++column) {
            const int iconX = column - x;
            if (icon.isOpaque(iconX, iconY)) out[column] = icon.image().pixel(iconX, iconY).rgb();
        }
    }
}

}  // namespace ort::gfx
