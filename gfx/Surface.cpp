/*
 * Builds the pixel store with each side clamped to 0..kMaxSide and every pixel set to the fill
 * colour; fill() rewrites all pixels in place.
 */
#include "gfx/Surface.h"

#include <algorithm>

namespace ort::gfx {

Surface::Surface(int width, int height, Color fill)
    : width_(std::clamp(width, 0, kMaxSide)),
      height_(std::clamp(height, 0, kMaxSide)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill.rgb()) {
    // A surface of 0 x 100 has no pixels and ends as 0 x 0, so bounds() is empty and row() answers
    // null for every y.
    if (pixels_.empty()) width_ = height_ = 0;
}

void Surface::fill(Color color) { std::fill(pixels_.begin(), pixels_.end(), color.rgb()); }

}  // namespace ort::gfx
