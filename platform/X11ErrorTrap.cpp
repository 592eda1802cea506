#include "platform/X11ErrorTrap.h"

namespace ort::platform {
namespace {

// Xlib's error handler takes no context pointer, so the innermost trap has
// to be found through static storage; traps nest, and all of them live on
// the one user-interface thread.
X11ErrorTrap* innermostTrap = nullptr;

}  // namespace

X11ErrorTrap::X11ErrorTrap(Display* display)
    : display_(display), outer_(innermostTrap), previousHandler_(XSetErrorHandler(&X11ErrorTrap::handle)) {
    innermostTrap = this;
}

X11ErrorTrap::~X11ErrorTrap() {
    XSync(display_, False);
    innermostTrap = outer_;
    XSetErrorHandler(previousHandler_);
}

bool X11ErrorTrap::failed() {
    XSync(display_, False);
    return failed_;
}

int X11ErrorTrap::handle(Display* display, XErrorEvent* error) {
    for (X11ErrorTrap* trap = innermostTrap; trap; trap = trap->outer_) {
        if (trap->display_ == display) {
            trap->failed_ = true;
            return 0;
        }
    }
    X11ErrorTrap* outermost = innermostTrap;
    while (outermost && outermost->outer_) outermost = outermost->outer_;
    if (outermost && outermost->previousHandler_) return outermost->previousHandler_(display, error);
    return 0;
}

}  // namespace ort::platform
