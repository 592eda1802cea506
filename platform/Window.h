// The editor's view of the operating system: a child window inside the
// host's window that shows a surface, reports paint requests and button
// presses, and is polled for mouse messages while a drag runs; plus the
// about box and the file dialogs that belong to it. One implementation per
// window system (x11, win32, headless).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/Clock.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"
#include "platform/MouseInput.h"

namespace ort::platform {

class ScriptedWindow;

// The editor's side of a window: called from Window::dispatchEvents only,
// on the thread that calls it. A press runs the editor's whole modal drag
// before buttonDown returns.
class WindowEvents {
public:
    virtual void paint() = 0;
    virtual void buttonDown(int x, int y, Modifiers modifiers) = 0;
    virtual void buttonUp(int x, int y) = 0;

protected:
    ~WindowEvents() = default;
};

enum class FileDialogMode { open, save };

class Window {
public:
    virtual ~Window() = default;

    // Shows `area` of surface (same size as the window) on the screen.
    virtual void present(const gfx::Surface& surface, const gfx::Rect& area) = 0;

    // Handles every window event waiting now; the host's idle call runs it.
    virtual void dispatchEvents(WindowEvents& events) = 0;

    // The drag poll: takes the next mouse message of this window if one
    // waits, leaving every other event queued. Nothing waiting answers
    // nullopt. A window whose input can no longer come (a finished script,
    // a destroyed window) answers a release, so that no drag waits forever.
    virtual std::optional<MouseMessage> takeMouseMessage() = 0;

    // The modal about box showing `picture`; returns when it is closed.
    virtual void showAbout(const gfx::Bitmap& picture) = 0;

    // A file dialog for preset files. `path` holds the suggested name on
    // entry and the chosen path on success; false when cancelled or when
    // the window system has no dialog. Never writes past `size` bytes and
    // always terminates.
    virtual bool chooseFile(FileDialogMode mode, char* path, std::size_t size) = 0;

    // The headless window's script and pixels; null for real windows.
    virtual ScriptedWindow* scripted() { return nullptr; }
};

// One library's connection to a window system: held while any editor of
// the library is open (the registration of the editors' window class), and
// the one place the editors' millisecond clock is read.
class WindowSystem {
public:
    explicit WindowSystem(MillisecondClock& clock) : clock_(clock) {}
    virtual ~WindowSystem() = default;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // A visible child window of `parent` at (0, 0) of width x height, or
    // null when the parent is unusable or the window cannot be made.
    // className names the window to the window system (at most 19
    // characters are used).
    virtual std::unique_ptr<Window> openChild(void* parent, int width, int height, const char* className) = 0;

    std::uint32_t now() const { return clock_.now(); }

protected:
    MillisecondClock& clock() { return clock_; }

private:
    MillisecondClock& clock_;
};

}  // namespace ort::platform
