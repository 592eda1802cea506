// Not a check but a picture: with ORT_GFX_DUMP set to a folder, writes the
// whole font and a sample of every operation there as PPM images for a
// person to judge. Skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gfx/Blit.h"
#include "gfx/Fill.h"
#include "gfx/Font.h"
#include "gfx/Icon.h"
#include "gfx/Line.h"
#include "gfx/Scroll.h"
#include "gfx/Stretch.h"
#include "gfx/Text.h"
#include "tests/gfx/PpmWriter.h"

namespace ort::gfx::test {
namespace {

const char* dumpFolder() { return std::getenv("ORT_GFX_DUMP"); }

void drawFontSheet(Surface& s, int top) {
    // Every code with a picture, 16 to a row, each in a framed cell so that
    // widths and the baseline can be judged; then the box for a code without
    // a picture.
    for (int code = 0x20; code <= 0x7F; ++code) {
        const int i = code - 0x20;
        const Rect cell = Rect::fromSize(4 + (i % 16) * 10, top + (i / 16) * 16, 9, 14);
        frameRect(s, cell, colors::lightBlue);
        fillRect(s,
                 {cell.left + 1, cell.top + 1 + font::kAscent, cell.right - 1, cell.top + 2 + font::kAscent},
                 Color::fromRgb(255, 220, 220));
        const char text[2] = {static_cast<char>(code == 0x7F ? font::kDegreeSign : code), '\0'};
        drawText(s, cell.left + 1, cell.top + 1, text, colors::black);
    }
}

void drawSamples(Surface& s, int x, int top) {
    const char* const samples[] = {
        "-oo  0.00  -12.50  100%  3.14159  1/16  T/8  ./4  off  on",
        "low-pass  high-pass  band-pass  Load 3  Save 12  bar  ms  Hz  dB",
        "25\xB0  90\xC2\xB0 (Latin-1, UTF-8)   360\xB0  -180\xC2\xB0",
        "The quick brown fox jumps over the lazy dog.",
        "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG!",
        "0123456789 +-*/= <> () [] {} #$%&@ \"'`^_|~ ,.:;?\\",
        "Stasis  Echoes  Prism  Transit  Feedback  Taps  Spread",
        "unknown: [\x01] [\xC2] [\xFF]",
    };
    int y = top;
    for (const char* text : samples) {
        drawText(s, x, y, text, colors::black);
        y += font::kCellHeight + 2;
    }
}

void drawOperations(Surface& s, int top) {
    // Centred labels on the editors' colours.
    const Color backgrounds[] = {colors::cream, colors::lightBlue, colors::white, colors::black};
    const char* const labels[] = {"Load 3", "-6.02 dB", "440.0 Hz", "off"};
    for (int i = 0; i < 4; ++i) {
        const Rect r = Rect::fromSize(4 + i * 64, top, 60, 20);
        fillRect(s, r, backgrounds[i]);
        frameRect(s, r, colors::black);
        drawTextCentered(s, r, labels[i], i == 3 ? colors::white : colors::black);
    }
    // A star of copy-mode lines, and XOR lines across a split fill.
    const int cx = 30;
    const int cy = top + 60;
    for (int k = -24; k <= 24; k += 6) {
        drawLine(s, cx, cy, cx + k, cy - 24, colors::black);
        drawLine(s, cx, cy, cx + k, cy + 24, colors::black);
        drawLine(s, cx, cy, cx - 24, cy + k, colors::black);
        drawLine(s, cx, cy, cx + 24, cy + k, colors::black);
    }
    fillRect(s, Rect::fromSize(64, top + 36, 24, 48), colors::black);
    for (int k = 0; k < 48; k += 4) {
        drawLine(s, 64, top + 36 + k, 112, top + 36 + 47 - k, colors::white, PenMode::xorPen);
    }
    // Stretches: a 2x2 enlarged, and a fine checkerboard shrunk to grey.
    Surface two(2, 2);
    two.setPixel(0, 0, colors::black);
    two.setPixel(1, 0, colors::white);
    two.setPixel(0, 1, Color::fromRgb(255, 0, 0));
    two.setPixel(1, 1, Color::fromRgb(0, 0, 255));
    drawBitmapStretched(s, Rect::fromSize(120, top + 36, 48, 48), two);
    Surface checker(96, 96);
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            checker.setPixel(x, y, ((x / 2 + y / 2) % 2) ? colors::white : colors::black);
        }
    }
    drawBitmapStretched(s, Rect::fromSize(172, top + 36, 24, 48), checker);
    // An icon over stripes, inverted and scrolled regions.
    const std::uint32_t mask[8] = {0b00111100, 0b01111110, 0b11111111, 0b11100111,
                                   0b11100111, 0b11111111, 0b01111110, 0b00111100};
    Color pixels[64];
    for (int i = 0; i < 64; ++i) pixels[i] = Color::fromRgb(255, (i % 8) * 32, 0);
    const Icon icon(8, 8, pixels, mask);
    for (int k = 0; k < 8; ++k) fillRect(s, Rect::fromSize(200, top + 36 + k * 6, 24, 3), colors::lightBlue);
    drawIcon(s, 204, top + 40, icon);
    drawIcon(s, 212, top + 60, icon);
    drawText(s, 228, top + 36, "inverted", colors::black);
    invertRect(s, Rect::fromSize(228, top + 36, 20, 12));
    drawText(s, 228, top + 56, "scrolled", colors::black);
    scrollRect(s, Rect::fromSize(228, top + 56, 40, 12), 5, 3, colors::cream);
}

TEST(Specimen, WritesTheFontAndEveryOperationWhenAsked) {
    const char* folder = dumpFolder();
    if (folder == nullptr) GTEST_SKIP() << "set ORT_GFX_DUMP to a folder to write the specimen";

    Surface sheet(330, 330, colors::white);
    drawFontSheet(sheet, 4);
    drawSamples(sheet, 4, 106);
    drawOperations(sheet, 224);
    EXPECT_TRUE(writePpm(sheet, std::string(folder) + "/gfx-specimen.ppm", 3));
    EXPECT_TRUE(writePpm(sheet, std::string(folder) + "/gfx-specimen-1x.ppm", 1));
}

}  // namespace
}  // namespace ort::gfx::test
