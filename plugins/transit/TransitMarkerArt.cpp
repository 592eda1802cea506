// Icons 135 and 136: the sources on the trajectory control, 8 x 8 discs
// with a dark rim, warm for the left (or only) source and cool for the
// right one, so that the two stay apart at a glance and against the grey
// cursor.
#include <cmath>
#include <cstdint>

#include "plugins/transit/TransitEditorLayout.h"
#include "resources/ArtPalette.h"
#include "resources/ArtTools.h"

namespace ort::transit {

gfx::Icon paintMarker(int id) {
    constexpr int n = kMarkerSize;
    constexpr double centre = (n - 1) / 2.0;
    constexpr double radius = 3.9;
    const gfx::Color body = id == kSecondMarkerIcon ? gfx::Color(0x4FD6C0) : gfx::Color(0xFF9A3D);
    gfx::Color pixels[n * n] = {};
    std::uint32_t mask[n] = {};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > radius) continue;
            mask[y] |= 1u << (n - 1 - x);
            gfx::Color c = body;
            if (r > radius - 1.0) c = resources::palette::outline;
            else if (dx + dy < -2.0) c = resources::mix(body, gfx::Color(0xFFFFFF), 0.45);
            pixels[y * n + x] = c;
        }
    }
    return gfx::Icon(n, n, pixels, mask);
}

}  // namespace ort::transit
