// What a window reports about the mouse: positions in the window's client
// pixels, the buttons' messages, and the keys held at a press.
#pragma once

#include <cstdint>

namespace ort::platform {

struct Modifiers {
    bool shift = false;
    bool control = false;
};

enum class MouseMessageKind { move, press, release };

struct MouseMessage {
    MouseMessageKind kind = MouseMessageKind::move;
    int x = 0;
    int y = 0;
};

// Window systems carry pointer coordinates in 16 bits (a Win32 lParam half,
// an X11 INT16); while the button is held the pointer may leave the window,
// and positions left of or above it arrive as the top of the unsigned range.
// They are signed values: 0xFFFF is -1, 0x8000 is -32768.
constexpr int signedWord(std::uint16_t word) {
    return word >= 0x8000u ? static_cast<int>(word) - 0x10000 : static_cast<int>(word);
}

// The low and high halves of a Win32 mouse message's lParam as x and y.
constexpr int pointX(std::uint32_t lParam) { return signedWord(static_cast<std::uint16_t>(lParam & 0xFFFFu)); }
constexpr int pointY(std::uint32_t lParam) { return signedWord(static_cast<std::uint16_t>(lParam >> 16)); }

}  // namespace ort::platform
