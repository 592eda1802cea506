// A client-side image of a window's pixels, filled from a surface and put
// on the window region by region.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "gfx/Rect.h"
#include "gfx/Surface.h"
#include "platform/X11PixelFormat.h"

namespace ort::platform {

class X11Image {
public:
    X11Image(Display* display, Visual* visual, int depth, int width, int height);
    ~X11Image();
    X11Image(const X11Image&) = delete;
    X11Image& operator=(const X11Image&) = delete;

    bool usable() const { return image_ != nullptr; }
    // Converts `area` of surface and puts it at the same place of drawable.
    void put(Drawable drawable, GC gc, const gfx::Surface& surface, const gfx::Rect& area);

private:
    Display* display_;
    X11PixelFormat format_;
    XImage* image_ = nullptr;
    std::vector<char> data_;
};

}  // namespace ort::platform
