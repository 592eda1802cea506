/*
 * Builds the two-dimensional fader's cursor icon, an n by n picture. It combines a shaded ball cut
 * out by a circular mask with a two-pixel cross on top. The cross arms take colours from the x and
 * y axis states, or the outline colour when synced. Colours and a mask of one bit per pixel are
 * filled in the same pass, then both are passed to gfx::Icon.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "resources/ArtPainters.h"
#include "resources/ArtPalette.h"
#include "resources/ArtTools.h"

namespace ort::resources {
namespace {

// States 0 and 2 have their own colours. Any other value, -1 included, gets axisOff.
gfx::Color axisColor(int state) {
    return state == 0 ? palette::axisState0 : state == 2 ? palette::axisState2 : palette::axisOff;
}

}  // namespace

gfx::Icon paintCursor(int xState, int yState, bool synced) {
    constexpr int n = kCursorSize;
    constexpr double centre = (n - 1) / 2.0;  // between pixels 7 and 8
    constexpr double radius = 7.4;
    const gfx::Color base = synced ? palette::lit[1] : gfx::Color(0xA7ADB4);
    // The shading runs between dark, which is base moved 60% of the way to black, and base itself.
    const gfx::Color dark = mix(base, gfx::Color(0x000000), 0.6);

    std::vector<gfx::Color> pixels(static_cast<std::size_t>(n * n));
    // Each row has one 32-bit word. Column x uses bit n - 1 - x, so column 0 is the highest bit
    // used (bit 15 when n is 16).
    std::vector<std::uint32_t> mask(n, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double r = std::sqrt(dx * dx + dy * dy);
            // Pixels farther than 7.4 from the centre get no mask bit and keep a
            // default-constructed colour.
            if (r > radius) continue;
            mask[static_cast<std::size_t>(y)] |= 1u << (n - 1 - x);
            gfx::Color c;
            // The outline is the ring of pixels between 6.4 and 7.4 from the centre.
            if (r > radius - 1.0) {
                c = palette::outline;
            } else {
                // A sphere lit from the top left, with a small highlight.
                const double nx = dx / radius;
                const double ny = dy / radius;
                // nz is the height of a unit sphere above this point. max() keeps rounding near
                // the rim from taking the square root of a negative number.
                const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
                // This is the dot product of the surface normal with a light from the top left
                // front. Surfaces turned away give a negative value, which is clamped to zero.
                const double light = std::max(0.0, (-0.45 * nx - 0.55 * ny + 0.70 * nz));
                // Scaling by 1.15 and capping at 1 lets a patch around the brightest point reach
                // base.
                c = mix(dark, base, std::min(1.0, light * 1.15));
                // The highlight is a disc of radius about 1.5, centred 2.6 pixels up and left of
                // the centre. Pixels inside it move 75% of the way to white.
                const double sx = dx + 2.6;
                const double sy = dy + 2.6;
                if (sx * sx + sy * sy < 2.3) c = mix(c, gfx::Color(0xFFFFFF), 0.75);
            }
            pixels[static_cast<std::size_t>(y * n + x)] = c;
        }
    }
    // The cross: two pixels thick through the centre, five pixels each way.
    const gfx::Color horizontal = synced ? palette::outline : axisColor(xState);
    const gfx::Color vertical = synced ? palette::outline : axisColor(yState);
    // Columns and rows 3..12 give five pixels on each side of the centre pair 7..8. The vertical
    // arm is written second, so it covers the crossing until the hub is painted.
    for (int i = 3; i <= 12; ++i) {
        for (int t = 7; t <= 8; ++t) {
            pixels[static_cast<std::size_t>(t * n + i)] = horizontal;
            pixels[static_cast<std::size_t>(i * n + t)] = vertical;
        }
    }
    // The hub takes the horizontal colour when synced or when xState >= 0, otherwise the vertical
    // one. States (-1, 2) give an axisState2 hub.
    const gfx::Color hub = xState >= 0 || synced ? horizontal : vertical;
    for (int t = 7; t <= 8; ++t)
        for (int u = 7; u <= 8; ++u) pixels[static_cast<std::size_t>(t * n + u)] = hub;
    return gfx::Icon(n, n, pixels.data(), mask.data());
}

}  // namespace ort::resources
