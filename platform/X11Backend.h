// The X11 backend: Linux hosts pass the id of an X11 window to effEditOpen;
// the editor makes a child window of it over a display connection of its
// own, and handles its events when the host calls idle and while a drag
// polls the mouse.
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <memory>

#include "platform/Window.h"
#include "platform/X11Image.h"

namespace ort::platform {

class X11Window final : public Window {
public:
    // Null when the parent is not a window of the display or the child
    // cannot show surfaces.
    static std::unique_ptr<X11Window> create(Display* display, ::Window parent, int width, int height,
                                             const char* className);
    ~X11Window() override;

    ::Window id() const { return window_; }
    // The editor's own connection: a client that reads the window back on
    // another one syncs this first, since the server may not yet have read
    // the drawing requests that present() only flushed.
    Display* display() const { return display_; }

    void present(const gfx::Surface& surface, const gfx::Rect& area) override;
    void dispatchEvents(WindowEvents& events) override;
    std::optional<MouseMessage> takeMouseMessage() override;
    void showAbout(const gfx::Bitmap& picture) override;
    bool chooseFile(FileDialogMode mode, char* path, std::size_t size) override;

private:
    X11Window(Display* display, ::Window parent, ::Window window, Visual* visual, int depth, int width, int height);
    // A DestroyNotify for the window (its parent went first) stops every
    // request to it.
    void noteDestroyed(const XEvent& event);
    // The file chooser's wait: repaints exposed parts, drops the mouse and
    // notes the window's end; false when the chooser must end.
    bool keepAliveWhileChoosing();

    Display* display_;
    ::Window parent_;
    ::Window window_;
    GC gc_;
    Cursor cursor_;
    X11Image image_;
    bool destroyed_ = false;
    // The surface presented last. Only read while a file chooser is open:
    // the editor is then inside its click, and the surface holds exactly
    // what the window showed.
    const gfx::Surface* shown_ = nullptr;
    // Set by the destructor for a chooser that another thread still waits
    // on; the destructor waits until that wait has ended the chooser.
    std::atomic<bool> closing_{false};
    std::atomic<bool> choosing_{false};
    int lastX_ = 0;
    int lastY_ = 0;
};

class X11WindowSystem final : public WindowSystem {
public:
    // Null when no display can be opened.
    static std::unique_ptr<X11WindowSystem> connect(MillisecondClock& clock);
    ~X11WindowSystem() override;

    // `parent` is the host's X11 window id.
    std::unique_ptr<Window> openChild(void* parent, int width, int height, const char* className) override;

private:
    X11WindowSystem(MillisecondClock& clock, Display* display) : WindowSystem(clock), display_(display) {}
    Display* display_;
};

// The modal about box: a dialog window centred on the screen, closed by a
// plain left or right click, Return, Escape or the window manager's close.
void showX11AboutBox(Display* display, ::Window owner, const gfx::Bitmap& picture);

}  // namespace ort::platform
