#include <cstring>

#include "platform/Win32Backend.h"

namespace ort::platform {
namespace {

// WM_MOUSEMOVE up to the middle button's double click: every button message
// a drag may meet, and nothing else.
constexpr UINT kLastMouseMessage = 0x209;

Modifiers modifiersOf(WPARAM keys) {
    Modifiers m;
    m.shift = (keys & MK_SHIFT) != 0;
    m.control = (keys & MK_CONTROL) != 0;
    return m;
}

std::uint32_t pointWord(LPARAM lParam) { return static_cast<std::uint32_t>(static_cast<std::uintptr_t>(lParam)); }

// Holds the mouse for one press, and lets it go however the press ends.
class CaptureDuringPress {
public:
    explicit CaptureDuringPress(HWND window) : window_(window) { SetCapture(window_); }
    ~CaptureDuringPress() {
        if (GetCapture() == window_) ReleaseCapture();
    }
    CaptureDuringPress(const CaptureDuringPress&) = delete;
    CaptureDuringPress& operator=(const CaptureDuringPress&) = delete;

private:
    HWND window_;
};

}  // namespace

void blitSurface(HDC dc, const gfx::Surface& surface, const gfx::Rect& area) {
    const gfx::Rect visible = gfx::intersection(area, surface.bounds());
    if (!dc || visible.isEmpty()) return;
    const int width = visible.right - visible.left;
    const int height = visible.bottom - visible.top;
    // The rows of the area as a top-down DIB as wide as the surface: its
    // pixels are 0x00RRGGBB, which is what a 32-bit DIB holds.
    BITMAPINFO info;
    std::memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = surface.width();
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, visible.left, visible.top, static_cast<DWORD>(width), static_cast<DWORD>(height),
                      visible.left, 0, 0, static_cast<UINT>(height), surface.row(visible.top), &info,
                      DIB_RGB_COLORS);
}

std::unique_ptr<Win32Window> Win32Window::create(HINSTANCE instance, HWND parent, int width, int height,
                                                 const char* className) {
    if (!IsWindow(parent) || width <= 0 || height <= 0) return nullptr;
    const HWND window = CreateWindowExA(0, className, "No Title", WS_CHILD | WS_VISIBLE, 0, 0, width, height, parent,
                                        nullptr, instance, nullptr);
    if (!window) return nullptr;
    std::unique_ptr<Win32Window> result(new Win32Window(window));
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(result.get()));
    return result;
}

Win32Window::~Win32Window() {
    if (!window_) return;
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

LRESULT CALLBACK Win32Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT Win32Window::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = window_;
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window, &paint);
            // The editor redraws everything into its pixels; they are shown
            // here, inside the paint.
            painting_ = true;
            if (events_) events_->paint();
            painting_ = false;
            if (shown_) blitSurface(dc, *shown_, shown_->bounds());
            EndPaint(window, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            pressed(wParam, lParam);
            return 0;
        case WM_LBUTTONUP:
            lastX_ = pointX(pointWord(lParam));
            lastY_ = pointY(pointWord(lParam));
            if (events_) events_->buttonUp(lastX_, lastY_);
            return 0;
        case WM_CAPTURECHANGED:
            captureLost_ = true;
            break;
        case WM_NCDESTROY:
            // The host destroyed its window, and this child with it.
            SetWindowLongPtrA(window, GWLP_USERDATA, 0);
            window_ = nullptr;
            break;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Win32Window::pressed(WPARAM keys, LPARAM point) {
    lastX_ = pointX(pointWord(point));
    lastY_ = pointY(pointWord(point));
    if (!events_) return;
    captureLost_ = false;
    CaptureDuringPress capture(window_);
    events_->buttonDown(lastX_, lastY_, modifiersOf(keys));
}

void Win32Window::present(const gfx::Surface& surface, const gfx::Rect& area) {
    shown_ = &surface;
    if (painting_ || !window_) return;
    const HDC dc = GetDC(window_);
    blitSurface(dc, surface, area);
    ReleaseDC(window_, dc);
}

std::optional<MouseMessage> Win32Window::takeMouseMessage() {
    // A window that is gone, or that lost the mouse to another, will see no
    // release of this press.
    if (!window_ || captureLost_) return MouseMessage{MouseMessageKind::release, lastX_, lastY_};
    MSG message;
    if (!PeekMessageA(&message, window_, WM_MOUSEMOVE, kLastMouseMessage, PM_REMOVE)) {
        // Nothing yet: wait a moment for input rather than spin a core for
        // as long as the button is held still.
        MsgWaitForMultipleObjectsEx(0, nullptr, 1, QS_MOUSE | QS_POSTMESSAGE | QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
        return std::nullopt;
    }
    lastX_ = pointX(pointWord(message.lParam));
    lastY_ = pointY(pointWord(message.lParam));
    const MouseMessageKind kind = message.message == WM_LBUTTONUP     ? MouseMessageKind::release
                                  : message.message == WM_LBUTTONDOWN ? MouseMessageKind::press
                                                                      : MouseMessageKind::move;
    return MouseMessage{kind, lastX_, lastY_};
}

void Win32Window::releaseCapture() {
    if (window_ && GetCapture() == window_) ReleaseCapture();
}

void Win32Window::showAbout(const gfx::Bitmap& picture) {
    if (!window_) return;
    releaseCapture();
    showWin32AboutBox(window_, picture);
}

bool Win32Window::chooseFile(FileDialogMode mode, char* path, std::size_t size) {
    if (!window_) {
        if (path && size > 0) path[0] = '\0';
        return false;
    }
    releaseCapture();
    return chooseWin32File(window_, mode, path, size);
}

}  // namespace ort::platform
