// Surface pixels (0x00RRGGBB) in the layout of a TrueColor visual, for
// XPutImage. Hosts may give windows of any TrueColor depth; depth 32 is a
// visual with alpha, whose pixels must be opaque.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "gfx/Color.h"

namespace ort::platform {

class X11PixelFormat {
public:
    X11PixelFormat(const Visual* visual, int depth);

    // Only TrueColor visuals with three channel masks can show a surface.
    bool usable() const { return usable_; }
    std::uint32_t pack(gfx::Color color) const;

private:
    struct Channel {
        int shift = 0;
        int bits = 0;
        std::uint32_t place(int value) const;
    };

    Channel red_, green_, blue_;
    std::uint32_t opaque_ = 0;
    bool usable_ = false;
};

}  // namespace ort::platform
