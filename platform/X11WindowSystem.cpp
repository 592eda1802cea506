#include <cstdint>

#include "platform/X11Backend.h"

namespace ort::platform {

std::unique_ptr<X11WindowSystem> X11WindowSystem::connect(MillisecondClock& clock) {
    // The host's windows live on the display the session names; hosts run
    // with it set, as every X11 client does.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    return std::unique_ptr<X11WindowSystem>(new X11WindowSystem(clock, display));
}

X11WindowSystem::~X11WindowSystem() { XCloseDisplay(display_); }

std::unique_ptr<Window> X11WindowSystem::openChild(void* parent, int width, int height, const char* className) {
    const auto id = static_cast<::Window>(reinterpret_cast<std::uintptr_t>(parent));
    return X11Window::create(display_, id, width, height, className);
}

}  // namespace ort::platform
