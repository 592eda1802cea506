// How an effect makes its editor: only where the editor can open a window,
// so that a build without a window backend never announces an editor.
#pragma once

#include "platform/Backend.h"

namespace ort::gui {

// The effect owns the result (null on builds without windows).
template <class Editor, class Effect>
Editor* createEditor(Effect* effect) {
    if (!platform::nativeWindowsAvailable()) return nullptr;
    return new Editor(effect);
}

}  // namespace ort::gui
