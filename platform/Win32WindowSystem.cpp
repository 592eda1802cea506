/*
 * Registers the editors' window class once per window system, in the library's own module, and
 * unregisters it when the system is destroyed; openChild makes every child window with that class.
 */
#include <cstring>

#include "platform/Win32Backend.h"

namespace ort::platform {

HINSTANCE Win32WindowSystem::libraryInstance() {
    HMODULE module = nullptr;
    // The window procedure's address finds the module holding this code; no reference is taken, so
    // nothing needs freeing.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&Win32Window::procedure), &module);
    return module;
}

Win32WindowSystem::~Win32WindowSystem() {
    if (!registered_.empty()) UnregisterClassA(registered_.c_str(), libraryInstance());
}

std::unique_ptr<Window> Win32WindowSystem::openChild(void* parent, int width, int height, const char* className) {
    char name[20] = {};
    // Longer names are cut to 19 characters; a null or empty name becomes OrtEditor.
    if (className) std::strncpy(name, className, sizeof name - 1);
    if (name[0] == '\0') std::strcpy(name, "OrtEditor");
    const HINSTANCE instance = libraryInstance();
    // Only the first call's name is registered; later calls reuse it and ignore their own
    // className.
    if (registered_.empty()) {
        WNDCLASSA windowClass;
        std::memset(&windowClass, 0, sizeof windowClass);
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = &Win32Window::procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = name;
        // A class left behind by an earlier editor of this library is reused.
        if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
        registered_ = name;
    }
    return Win32Window::create(instance, static_cast<HWND>(parent), width, height, registered_.c_str());
}

}  // namespace ort::platform
