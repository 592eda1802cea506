// A pixel colour as the surfaces store it: 0x00RRGGBB. The editors' colours
// come as Win32 COLORREF values, whose byte order is the other way round
// (0x00BBGGRR), so every colour taken from them goes through fromColorRef.
#pragma once

#include <cstdint>

namespace ort::gfx {

class Color {
public:
    constexpr Color() = default;
    // The top byte is dropped so that XOR and comparisons never see stray bits.
    constexpr explicit Color(std::uint32_t rgb) : rgb_(rgb & 0xFFFFFFu) {}

    static constexpr Color fromRgb(int red, int green, int blue) {
        return Color((static_cast<std::uint32_t>(red & 0xFF) << 16) |
                     (static_cast<std::uint32_t>(green & 0xFF) << 8) |
                     static_cast<std::uint32_t>(blue & 0xFF));
    }
    static constexpr Color fromColorRef(std::uint32_t colorRef) {
        return fromRgb(static_cast<int>(colorRef & 0xFF), static_cast<int>((colorRef >> 8) & 0xFF),
                       static_cast<int>((colorRef >> 16) & 0xFF));
    }

    constexpr std::uint32_t rgb() const { return rgb_; }
    constexpr std::uint32_t toColorRef() const {
        return static_cast<std::uint32_t>(red()) | (static_cast<std::uint32_t>(green()) << 8) |
               (static_cast<std::uint32_t>(blue()) << 16);
    }
    constexpr int red() const { return static_cast<int>((rgb_ >> 16) & 0xFF); }
    constexpr int green() const { return static_cast<int>((rgb_ >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>(rgb_ & 0xFF); }

    friend constexpr bool operator==(Color a, Color b) { return a.rgb_ == b.rgb_; }
    friend constexpr bool operator!=(Color a, Color b) { return a.rgb_ != b.rgb_; }

private:
    std::uint32_t rgb_ = 0;
};

// The four colours the editors are drawn in, from their COLORREF values.
namespace colors {
inline constexpr Color white = Color::fromColorRef(0xFFFFFF);
inline constexpr Color black = Color::fromColorRef(0x000000);
inline constexpr Color cream = Color::fromColorRef(0xCCEEFF);
inline constexpr Color lightBlue = Color::fromColorRef(0xFFEECC);
}  // namespace colors

}  // namespace ort::gfx
