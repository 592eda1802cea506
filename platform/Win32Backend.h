// The Win32 backend: Windows hosts pass their HWND to effEditOpen; the
// editor makes a child window of it, of a class its library registers while
// any editor is open. The host's message loop delivers the window's
// messages; a press runs the editor's whole drag inside the window
// procedure, which polls the queue for the mouse messages only.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/Window.h"

namespace ort::platform {

class Win32Window final : public Window {
public:
    // Null when the parent is not a window or the child cannot be made.
    static std::unique_ptr<Win32Window> create(HINSTANCE instance, HWND parent, int width, int height,
                                               const char* className);
    ~Win32Window() override;

    HWND handle() const { return window_; }

    void present(const gfx::Surface& surface, const gfx::Rect& area) override;
    // Messages arrive through the host's loop; this only learns where the
    // editor wants them, which a host's first idle call tells it.
    void dispatchEvents(WindowEvents& events) override { events_ = &events; }
    std::optional<MouseMessage> takeMouseMessage() override;
    void showAbout(const gfx::Bitmap& picture) override;
    bool chooseFile(FileDialogMode mode, char* path, std::size_t size) override;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    explicit Win32Window(HWND window) : window_(window) {}
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void pressed(WPARAM keys, LPARAM point);
    // A dialog opened from inside a press must get the mouse itself.
    void releaseCapture();

    HWND window_;
    WindowEvents* events_ = nullptr;
    // The surface presented last: the editor's own pixels, which outlive
    // this window. WM_PAINT shows it again.
    const gfx::Surface* shown_ = nullptr;
    bool painting_ = false;
    bool captureLost_ = false;
    int lastX_ = 0;
    int lastY_ = 0;
};

class Win32WindowSystem final : public WindowSystem {
public:
    using WindowSystem::WindowSystem;
    // The editors' class goes with the last editor's window, as the library
    // holds its window system exactly while an editor is open.
    ~Win32WindowSystem() override;

    // `parent` is the host's HWND.
    std::unique_ptr<Window> openChild(void* parent, int width, int height, const char* className) override;

    // The instance of the library this code is linked into: classes and
    // dialogs belong to the plug-in's DLL, not to the host's program.
    static HINSTANCE libraryInstance();

private:
    std::string registered_;
};

// Shows `area` of `surface` at the same place of the device context.
void blitSurface(HDC dc, const gfx::Surface& surface, const gfx::Rect& area);

// The modal about box: a pop-up owned by `owner`, closed by OK, Escape, the
// close box, or a plain left or right click.
void showWin32AboutBox(HWND owner, const gfx::Bitmap& picture);

// The common open or save dialog for preset files, owned by `owner`.
bool chooseWin32File(HWND owner, FileDialogMode mode, char* path, std::size_t size);

}  // namespace ort::platform
