// Xlib reports protocol errors (a host's stale window id, a window gone
// before our request reached the server) through one process-wide handler
// whose default ends the process. A trap catches the errors of one display
// connection while it lives and leaves every other connection's errors to
// the handler that was there before, the host's own included.
#pragma once

#include <X11/Xlib.h>

namespace ort::platform {

class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits for the server to answer everything sent so far; true when any
    // of it failed since the trap was set.
    bool failed();

private:
    Display* display_;
    X11ErrorTrap* outer_;
    int (*previousHandler_)(Display*, XErrorEvent*);
    bool failed_ = false;

    static int handle(Display* display, XErrorEvent* error);
};

}  // namespace ort::platform
