#include "platform/Backend.h"

#include "platform/ScriptedWindow.h"
#if ORT_PLATFORM_X11
#include "platform/X11Backend.h"
#endif

namespace ort::platform {

bool nativeWindowsAvailable() { return ORT_PLATFORM_X11 != 0; }

std::unique_ptr<WindowSystem> openWindowSystem(BackendKind kind, MillisecondClock& clock) {
    if (kind == BackendKind::headless) return std::make_unique<HeadlessWindowSystem>(clock);
#if ORT_PLATFORM_X11
    return X11WindowSystem::connect(clock);
#else
    return nullptr;
#endif
}

}  // namespace ort::platform
