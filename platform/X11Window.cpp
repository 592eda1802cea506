#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

#include "platform/FileChooser.h"
#include "platform/X11Backend.h"
#include "platform/X11ErrorTrap.h"

namespace ort::platform {
namespace {

constexpr long kMouseMask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
constexpr long kEventMask = ExposureMask | kMouseMask | StructureNotifyMask;
// How long the drag poll waits for the server when nothing is queued: the
// drag loop runs again at once otherwise, and would keep a core busy for
// as long as the button is held still.
constexpr int kDragPollWaitMs = 1;

Modifiers modifiersOf(unsigned int state) {
    Modifiers m;
    m.shift = (state & ShiftMask) != 0;
    m.control = (state & ControlMask) != 0;
    return m;
}

}  // namespace

std::unique_ptr<X11Window> X11Window::create(Display* display, ::Window parent, int width, int height,
                                             const char* className) {
    if (!display || parent == None || width <= 0 || height <= 0) return nullptr;
    X11ErrorTrap trap(display);
    XWindowAttributes parentAttributes;
    if (!XGetWindowAttributes(display, parent, &parentAttributes) || trap.failed()) return nullptr;

    // The child shares the parent's visual, so that hosts with any TrueColor
    // window (with alpha too) show the editor.
    XSetWindowAttributes attributes;
    std::memset(&attributes, 0, sizeof attributes);
    attributes.background_pixel = 0;
    attributes.border_pixel = 0;
    attributes.colormap = parentAttributes.colormap;
    attributes.event_mask = kEventMask;
    const ::Window window = XCreateWindow(display, parent, 0, 0, static_cast<unsigned>(width),
                                          static_cast<unsigned>(height), 0, parentAttributes.depth, InputOutput,
                                          parentAttributes.visual,
                                          CWBackPixel | CWBorderPixel | CWColormap | CWEventMask, &attributes);
    if (trap.failed() || window == None) return nullptr;

    std::unique_ptr<X11Window> result(
        new X11Window(display, parent, window, parentAttributes.visual, parentAttributes.depth, width, height));
    if (!result->image_.usable()) return nullptr;

    char name[20] = {};
    if (className) std::strncpy(name, className, sizeof name - 1);
    XClassHint hint;
    hint.res_name = name;
    hint.res_class = name;
    XSetClassHint(display, window, &hint);
    XStoreName(display, window, "No Title");
    XDefineCursor(display, window, result->cursor_);
    XMapWindow(display, window);
    if (trap.failed()) return nullptr;
    return result;
}

X11Window::X11Window(Display* display, ::Window parent, ::Window window, Visual* visual, int depth, int width,
                     int height)
    : display_(display),
      parent_(parent),
      window_(window),
      gc_(XCreateGC(display, window, 0, nullptr)),
      cursor_(XCreateFontCursor(display, XC_left_ptr)),
      image_(display, visual, depth, width, height) {}

X11Window::~X11Window() {
    closing_ = true;
    while (choosing_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    X11ErrorTrap trap(display_);
    XEvent event;
    while (XCheckWindowEvent(display_, window_, kEventMask, &event)) {
    }
    if (!destroyed_) XDestroyWindow(display_, window_);
    XFreeGC(display_, gc_);
    XFreeCursor(display_, cursor_);
}

void X11Window::noteDestroyed(const XEvent& event) {
    if (event.type == DestroyNotify && event.xdestroywindow.window == window_) destroyed_ = true;
}

void X11Window::present(const gfx::Surface& surface, const gfx::Rect& area) {
    if (destroyed_) return;
    shown_ = &surface;
    X11ErrorTrap trap(display_);
    image_.put(window_, gc_, surface, area);
    XFlush(display_);
}

void X11Window::dispatchEvents(WindowEvents& events) {
    // One round trip, so that everything the server had for this window
    // when idle was called is handled now.
    XSync(display_, False);
    XEvent event;
    bool exposed = false;
    while (XCheckWindowEvent(display_, window_, kEventMask, &event)) {
        if (destroyed_) continue;
        switch (event.type) {
            case Expose:
                exposed = true;
                break;
            case ButtonPress:
                if (event.xbutton.button != Button1) break;
                lastX_ = event.xbutton.x;
                lastY_ = event.xbutton.y;
                // A pending exposure is painted before the drag starts, as it
                // would have been handled before the press arrived.
                if (exposed) events.paint();
                exposed = false;
                events.buttonDown(lastX_, lastY_, modifiersOf(event.xbutton.state));
                break;
            case ButtonRelease:
                if (event.xbutton.button != Button1) break;
                lastX_ = event.xbutton.x;
                lastY_ = event.xbutton.y;
                events.buttonUp(lastX_, lastY_);
                break;
            case MotionNotify:
                lastX_ = event.xmotion.x;
                lastY_ = event.xmotion.y;
                break;
            default:
                noteDestroyed(event);
                break;
        }
    }
    if (exposed && !destroyed_) events.paint();
}

std::optional<MouseMessage> X11Window::takeMouseMessage() {
    XEvent event;
    for (int attempt = 0; attempt < 2 && !destroyed_; ++attempt) {
        while (XCheckWindowEvent(display_, window_, kMouseMask | StructureNotifyMask, &event)) {
            switch (event.type) {
                case MotionNotify:
                    lastX_ = event.xmotion.x;
                    lastY_ = event.xmotion.y;
                    return MouseMessage{MouseMessageKind::move, lastX_, lastY_};
                case ButtonPress:
                    lastX_ = event.xbutton.x;
                    lastY_ = event.xbutton.y;
                    return MouseMessage{MouseMessageKind::press, lastX_, lastY_};
                case ButtonRelease:
                    lastX_ = event.xbutton.x;
                    lastY_ = event.xbutton.y;
                    // Only the left button ends a drag; the other buttons'
                    // messages are taken like moves.
                    return MouseMessage{
                        event.xbutton.button == Button1 ? MouseMessageKind::release : MouseMessageKind::move, lastX_,
                        lastY_};
                default:
                    noteDestroyed(event);
                    break;
            }
        }
        if (attempt == 0) {
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, kDragPollWaitMs);
        }
    }
    if (destroyed_) return MouseMessage{MouseMessageKind::release, lastX_, lastY_};
    return std::nullopt;
}

void X11Window::showAbout(const gfx::Bitmap& picture) {
    if (destroyed_) return;
    showX11AboutBox(display_, window_, picture);
}

bool X11Window::keepAliveWhileChoosing() {
    if (closing_) return false;
    XEvent event;
    bool exposed = false;
    while (!destroyed_ && XCheckWindowEvent(display_, window_, kEventMask, &event)) {
        if (event.type == Expose) {
            exposed = true;
        } else {
            // Presses and moves are dropped, as a modal dialog's owner
            // ignores them: the editor is still inside the click that
            // opened the chooser.
            noteDestroyed(event);
        }
    }
    if (destroyed_) return false;
    // The whole picture again: a few hundred pixels square, once per
    // exposure burst.
    if (exposed && shown_) {
        X11ErrorTrap trap(display_);
        image_.put(window_, gc_, *shown_, shown_->bounds());
    }
    return true;
}

// X11 has no file dialog of its own: the desktop's chooser runs as a child
// process while this window keeps itself painted.
bool X11Window::chooseFile(FileDialogMode mode, char* path, std::size_t size) {
    if (destroyed_ || closing_) {
        if (path && size > 0) path[0] = '\0';
        return false;
    }
    struct Choosing {
        std::atomic<bool>& flag;
        explicit Choosing(std::atomic<bool>& f) : flag(f) { flag = true; }
        ~Choosing() { flag = false; }
    } choosing(choosing_);
    FileChooserWait wait;
    wait.keepWaiting = [this] { return keepAliveWhileChoosing(); };
    wait.wakeFd = ConnectionNumber(display_);
    return chooseFileWithDesktopChooser(mode, path, size, wait);
}

}  // namespace ort::platform
