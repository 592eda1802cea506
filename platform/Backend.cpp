/*
 * Opens the window system editors draw into: a headless request gets the scripted window system,
 * any other gets the build's native backend (X11 or Win32), or null without one.
 */
#include "platform/Backend.h"

#include "platform/ScriptedWindow.h"
#if ORT_PLATFORM_X11
#include "platform/X11Backend.h"
#endif
#if ORT_PLATFORM_WIN32
#include "platform/Win32Backend.h"
#endif

namespace ort::platform {

bool nativeWindowsAvailable() { return ORT_PLATFORM_X11 != 0 || ORT_PLATFORM_WIN32 != 0; }

std::unique_ptr<WindowSystem> openWindowSystem(BackendKind kind, MillisecondClock& clock) {
    if (kind == BackendKind::headless) return std::make_unique<HeadlessWindowSystem>(clock);
#if ORT_PLATFORM_X11
    return X11WindowSystem::connect(clock);
#elif ORT_PLATFORM_WIN32
    return std::make_unique<Win32WindowSystem>(clock);
#else
    // A build with neither backend answers null here, just as nativeWindowsAvailable() answers
    // false.
    return nullptr;
#endif
}

}  // namespace ort::platform
