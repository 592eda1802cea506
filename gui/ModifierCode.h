// The keys held at a button press, as one code that controls and step
// routines read: Mac key codes, because that is what the editors were first
// written against. Shift alone is "command" (fine drag, coarse step), Ctrl
// alone "option" (reset to default, axis lock), both "shift" (tempo sync).
#pragma once

#include <cstdint>

#include "platform/MouseInput.h"

namespace ort::gui {

constexpr std::uint8_t kCommandCode = 0x37;  // Shift
constexpr std::uint8_t kShiftCode = 0x38;    // Ctrl and Shift
constexpr std::uint8_t kOptionCode = 0x3A;   // Ctrl

constexpr std::uint8_t modifierCode(platform::Modifiers keys) {
    if (keys.control && keys.shift) return kShiftCode;
    if (keys.control) return kOptionCode;
    if (keys.shift) return kCommandCode;
    return 0;
}

}  // namespace ort::gui
