// Which window system a library's editors use, and how to reach it.
#pragma once

#include <memory>

#include "core/Clock.h"
#include "platform/Window.h"

namespace ort::platform {

enum class BackendKind {
    native,    // the platform's own windows: X11 on Linux, Win32 on Windows
    headless,  // no window: scripted input, readable pixels
};

// Whether this build can open editors in real windows at all. Builds
// without a native backend create no editor, so that no host is promised
// one that cannot open.
bool nativeWindowsAvailable();

// Null when the window system cannot be reached (no display, or a build
// without that backend).
std::unique_ptr<WindowSystem> openWindowSystem(BackendKind kind, MillisecondClock& clock);

}  // namespace ort::platform
