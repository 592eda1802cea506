/*
 * Reads, from a TrueColor visual's masks, the shift and width of each colour channel, and packs
 * 8-bit colours into the visual's pixel values. Bits of the depth that lie outside all three masks
 * are set in every pixel, so an alpha channel comes out opaque.
 */
#include "platform/X11PixelFormat.h"

namespace ort::platform {
namespace {

// Where a contiguous mask sits and how wide it is; bits 0 for no mask.
void describe(unsigned long mask, int& shift, int& bits) {
    // For example, mask 0xF800 gives shift 11 and bits 5.
    shift = 0;
    bits = 0;
    if (mask == 0) return;
    while ((mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    while (mask & 1u) {
        mask >>= 1;
        ++bits;
    }
}

}  // namespace

X11PixelFormat::X11PixelFormat(const Visual* visual, int depth) {
    if (!visual || visual->c_class != TrueColor || depth > 32) return;
    describe(visual->red_mask, red_.shift, red_.bits);
    describe(visual->green_mask, green_.shift, green_.bits);
    describe(visual->blue_mask, blue_.shift, blue_.bits);
    usable_ = red_.bits > 0 && green_.bits > 0 && blue_.bits > 0;
    const std::uint32_t colour = static_cast<std::uint32_t>(visual->red_mask | visual->green_mask | visual->blue_mask);
    // Depth 32 is handled apart because 1u << 32 is undefined. Masks 0xFFFFFF at depth 32 give
    // opaque 0xFF000000; at depth 24 they give 0.
    const std::uint32_t all = depth >= 32 ? 0xFFFFFFFFu : ((1u << depth) - 1u);
    opaque_ = all & ~colour;
}

std::uint32_t X11PixelFormat::Channel::place(int value) const {
    const std::uint32_t v = static_cast<std::uint32_t>(value);
    // 8-bit values are rescaled to the channel's width: 255 becomes 31 in 5 bits and 1020 in 10
    // bits.
    const std::uint32_t scaled = bits >= 8 ? v << (bits - 8) : v >> (8 - bits);
    return scaled << shift;
}

std::uint32_t X11PixelFormat::pack(gfx::Color color) const {
    return red_.place(color.red()) | green_.place(color.green()) | blue_.place(color.blue()) | opaque_;
}

}  // namespace ort::platform
