// What the drawing tests share: readable colours in failure messages, and
// whole-surface checks, so that a stray pixel anywhere fails a test and
// not only at the few coordinates a test happens to probe.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "gfx/Color.h"
#include "gfx/Surface.h"

namespace ort::gfx {

inline void PrintTo(Color color, std::ostream* out) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color.rgb()));
    *out << text;
}

namespace test {

// Every pixel a different colour (up to 256 columns), so that a pixel
// copied from the wrong place is told apart from the right one.
inline Surface numbered(int width, int height) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            s.setPixel(x, y, Color(0x100000u + static_cast<std::uint32_t>(y * 256 + x)));
        }
    }
    return s;
}

// Passes when every pixel equals expected(x, y); reports the first few
// that do not.
inline ::testing::AssertionResult matches(const Surface& surface,
                                          const std::function<Color(int, int)>& expected) {
    int wrong = 0;
    std::string report;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const Color want = expected(x, y);
            const Color got = surface.pixel(x, y);
            if (got == want) continue;
            if (++wrong <= 5) {
                char text[80];
                std::snprintf(text, sizeof text, " (%d,%d) is #%06X, not #%06X;", x, y,
                              static_cast<unsigned>(got.rgb()), static_cast<unsigned>(want.rgb()));
                report += text;
            }
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ:" << report;
}

// The pixels of one row as a string, '#' where the pixel is ink, '.'
// elsewhere: glyph and line tests compare pictures rather than lists.
inline std::string rowPicture(const Surface& surface, int y, int x0, int x1, Color ink) {
    std::string row;
    for (int x = x0; x < x1; ++x) row += surface.pixel(x, y) == ink ? '#' : '.';
    return row;
}

}  // namespace test
}  // namespace ort::gfx
