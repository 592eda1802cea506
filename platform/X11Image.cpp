/*
 * Keeps an XImage whose pixel buffer is a vector owned by the object. It converts surface pixels
 * into that buffer through the pixel format and sends rectangles to a drawable with XPutImage.
 * When the format or size cannot be used, construction leaves image_ null and put does nothing.
 */
#include "platform/X11Image.h"

#include <X11/Xutil.h>

#include <cstdint>
#include <cstring>

namespace ort::platform {
namespace {

bool littleEndianHost() {
    const std::uint32_t one = 1;
    unsigned char first = 0;
    // The lowest byte of the value 1 comes first only on a little-endian host.
    std::memcpy(&first, &one, 1);
    return first == 1;
}

}  // namespace

X11Image::X11Image(Display* display, Visual* visual, int depth, int width, int height)
    : display_(display), format_(visual, depth) {
    if (!format_.usable() || width <= 0 || height <= 0) return;
    // A bytes_per_line of 0 lets Xlib work out the row stride from the 32-bit pad; the data
    // pointer is attached afterwards.
    image_ = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                          static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (!image_) return;
    // One stride per row, e.g. 300 pixels at 32 bits per pixel give 1200 bytes per line.
    data_.assign(static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(height), 0);
    image_->data = data_.data();
    // Whole pixels are stored in the host's order below; Xlib swaps for a
    // server of the other order.
    if (image_->bits_per_pixel == 32) image_->byte_order = littleEndianHost() ? LSBFirst : MSBFirst;
}

X11Image::~X11Image() {
    if (!image_) return;
    image_->data = nullptr;  // the buffer is data_, not Xlib's to free
    XDestroyImage(image_);
}

void X11Image::put(Drawable drawable, GC gc, const gfx::Surface& surface, const gfx::Rect& area) {
    if (!image_) return;
    // Clipped to the area, the surface and the image, so pixels outside any of them are never
    // touched.
    const gfx::Rect r = gfx::intersection(gfx::intersection(area, surface.bounds()),
                                          gfx::Rect{0, 0, image_->width, image_->height});
    if (r.isEmpty()) return;
    for (int y = r.top; y < r.bottom; ++y) {
        const std::uint32_t* source = surface.row(y);
        if (image_->bits_per_pixel == 32) {
            // Fast path: each packed value is copied whole in host order, which matches the byte
            // order set in the constructor.
            char* line = image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line;
            for (int x = r.left; x < r.right; ++x) {
                const std::uint32_t pixel = format_.pack(gfx::Color(source[x]));
                std::memcpy(line + 4 * x, &pixel, 4);
            }
        } else {
            // Other pixel sizes go through XPutPixel, which handles any bits_per_pixel.
            for (int x = r.left; x < r.right; ++x) XPutPixel(image_, x, y, format_.pack(gfx::Color(source[x])));
        }
    }
    // Source and destination share one offset, so only the clipped rectangle is sent.
    XPutImage(display_, drawable, gc, image_, r.left, r.top, r.left, r.top, static_cast<unsigned>(r.right - r.left),
              static_cast<unsigned>(r.bottom - r.top));
}

}  // namespace ort::platform
