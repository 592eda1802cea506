// The editors' bitmap font, drawn by the project itself: a narrow sans
// face on a 12-pixel cell, for labels and parameter values.
//
// Metrics, rows counted from the top of the cell:
//   row 0-1    room for brackets, bars and the dollar's tick above capitals
//   row 2-9    capitals and digits (cap height 8), ascenders of b d f h k l
//   row 5-9    lower case without ascenders (x-height 5)
//   baseline   under row 9 (ascent 10)
//   row 10-11  descenders of g j p q y, comma, underscore (descent 2)
// Glyphs are 1 to 5 pixels wide (most capitals and all digits 4, so that
// numbers keep their width as their digits change) and are followed by one
// pixel of spacing.
//
// Codes are Latin-1 bytes: 0x20-0x7E and the degree sign 0xB0 have
// pictures; every other byte is shown as a box (a solid block of x-height
// and a bit, which no real character looks like), so that a character the
// font lacks is visible rather than silently dropped.
#pragma once

#include <array>
#include <cstdint>

namespace ort::gfx::font {

inline constexpr int kCellHeight = 12;
inline constexpr int kAscent = 10;
inline constexpr int kDescent = 2;
inline constexpr int kCapHeight = 8;
inline constexpr int kXHeight = 5;
inline constexpr int kSpacing = 1;
inline constexpr int kMaxGlyphWidth = 8;
inline constexpr unsigned char kDegreeSign = 0xB0;

struct Glyph {
    std::uint8_t width = 0;
    // One byte per cell row, the leftmost column in bit 7.
    std::array<std::uint8_t, kCellHeight> rows{};

    constexpr bool ink(int x, int row) const {
        return ((rows[static_cast<std::size_t>(row)] << x) & 0x80) != 0;
    }
};

bool hasGlyph(unsigned char code);
// The box for a code without a picture.
const Glyph& glyphFor(unsigned char code);

}  // namespace ort::gfx::font
