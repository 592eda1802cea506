#include "platform/Win32Backend.h"

namespace ort::platform {
namespace {

constexpr DWORD kAboutStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// An in-memory dialog template without controls: the picture is painted by
// the dialog procedure, so the box needs no resource in the library.
struct alignas(4) AboutTemplate {
    WORD words[12] = {
        LOWORD(kAboutStyle), HIWORD(kAboutStyle),  // style
        0, 0,                                      // extended style
        0,                                         // no controls
        0, 0, 0, 0,                                // placed and sized at WM_INITDIALOG
        0, 0, 0,                                   // no menu, the standard class, no title
    };
};

void fitAndCentre(HWND box, const gfx::Bitmap& picture) {
    RECT frame{0, 0, picture.width(), picture.height()};
    AdjustWindowRectEx(&frame, kAboutStyle, FALSE, static_cast<DWORD>(GetWindowLongPtrA(box, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(box, nullptr, x, y, width, height, SWP_NOZORDER);
}

INT_PTR CALLBACK aboutProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrA(box, GWLP_USERDATA, lParam);
            fitAndCentre(box, *reinterpret_cast<const gfx::Bitmap*>(lParam));
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(box, &paint);
            if (const auto* picture = reinterpret_cast<const gfx::Bitmap*>(GetWindowLongPtrA(box, GWLP_USERDATA)))
                blitSurface(dc, *picture, picture->bounds());
            EndPaint(box, &paint);
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(box, 1);
            return TRUE;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            // A click with nothing else held closes the box.
            if (wParam == MK_LBUTTON || wParam == MK_RBUTTON) EndDialog(box, 1);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

void showWin32AboutBox(HWND owner, const gfx::Bitmap& picture) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    if (!instance || picture.width() <= 0 || picture.height() <= 0) return;
    static const AboutTemplate aboutTemplate;
    DialogBoxIndirectParamA(instance, reinterpret_cast<LPCDLGTEMPLATEA>(&aboutTemplate), owner, &aboutProcedure,
                            reinterpret_cast<LPARAM>(&picture));
}

}  // namespace ort::platform
