/*
 * Shows a picture in a centred, fixed-size top-level window and keeps the caller in a local event
 * loop until the box is closed. Creation runs under an error trap, so a failure on the display
 * returns early rather than reaching the process-wide handler. The loop takes only this window's
 * events, repaints the whole picture once per exposure burst and asks closesBox whether each event
 * ends the box. When nothing is queued it waits in poll on the display connection for up to 50 ms.
 */
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <cstring>

#include "platform/X11Backend.h"
#include "platform/X11ErrorTrap.h"

namespace ort::platform {
namespace {

constexpr long kAboutMask = ExposureMask | ButtonPressMask | KeyPressMask | StructureNotifyMask;
// The state of a ButtonPress holds what was down just before the press, so a lone left click
// leaves Button1Mask clear and still closes.
constexpr unsigned kOtherButtonsAndKeys =
    ShiftMask | ControlMask | Mod1Mask | Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;

// A plain left or right click closes the box; with a key or another button
// held it does not.
bool closesBox(const XEvent& event, Atom deleteWindow) {
    switch (event.type) {
        case ButtonPress:
            return (event.xbutton.button == Button1 || event.xbutton.button == Button3) &&
                   (event.xbutton.state & kOtherButtonsAndKeys) == 0;
        case KeyPress: {
            XKeyEvent key = event.xkey;
            // Column 0 gives the keysym without Shift applied; the event is copied because
            // XLookupKeysym takes a non-const pointer.
            const KeySym symbol = XLookupKeysym(&key, 0);
            return symbol == XK_Return || symbol == XK_KP_Enter || symbol == XK_Escape;
        }
        case ClientMessage:
            // The WM_DELETE_WINDOW protocol puts its atom in the first data word.
            return static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
        // The window is gone, so no later event could close the loop.
        case DestroyNotify:
            return true;
        default:
            return false;
    }
}

}  // namespace

void showX11AboutBox(Display* display, ::Window owner, const gfx::Bitmap& picture) {
    if (picture.width() <= 0 || picture.height() <= 0) return;
    X11ErrorTrap trap(display);
    const int screen = DefaultScreen(display);
    const int width = picture.width();
    const int height = picture.height();
    // Centred on the screen, e.g. a 1920-wide screen and a 400-wide picture give x = 760; a
    // picture larger than the screen gives a negative offset.
    const int x = (DisplayWidth(display, screen) - width) / 2;
    const int y = (DisplayHeight(display, screen) - height) / 2;
    const ::Window box = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, static_cast<unsigned>(width),
                                             static_cast<unsigned>(height), 0, 0, 0);
    // failed() syncs, so a failed creation is seen here, before anything uses the window.
    if (trap.failed()) return;
    XSelectInput(display, box, kAboutMask);
    XSetTransientForHint(display, box, owner);
    XStoreName(display, box, "About");
    XSizeHints size;
    std::memset(&size, 0, sizeof size);
    // Equal minimum and maximum sizes keep the window exactly the size of the picture.
    size.flags = PPosition | PMinSize | PMaxSize;
    size.x = x;
    size.y = y;
    size.min_width = size.max_width = width;
    size.min_height = size.max_height = height;
    XSetWMNormalHints(display, box, &size);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // With this protocol the window manager's close arrives as a ClientMessage, which closesBox
    // accepts.
    XSetWMProtocols(display, box, &deleteWindow, 1);

    XWindowAttributes attributes;
    XGetWindowAttributes(display, box, &attributes);
    // The image takes the box's actual visual and depth, which come from XCreateSimpleWindow.
    X11Image image(display, attributes.visual, attributes.depth, width, height);
    const GC gc = XCreateGC(display, box, 0, nullptr);
    XMapRaised(display, box);
    XFlush(display);

    bool open = !trap.failed();
    while (open) {
        XEvent event;
        // ClientMessage has no event mask, so XCheckWindowEvent never returns it and the typed
        // check is needed.
        if (XCheckWindowEvent(display, box, kAboutMask, &event) ||
            XCheckTypedWindowEvent(display, box, ClientMessage, &event)) {
            // A count of 0 marks the last Expose of a burst, so the picture is drawn once per
            // burst.
            if (event.type == Expose && event.xexpose.count == 0) {
                image.put(box, gc, picture, picture.bounds());
                XFlush(display);
            }
            open = !closesBox(event, deleteWindow);
            continue;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
    }
    XFreeGC(display, gc);
    // If a DestroyNotify ended the loop, this request fails, and the trap's destructor, which
    // syncs, catches the error.
    XDestroyWindow(display, box);
}

}  // namespace ort::platform
