#include "host/ModuleHandle.h"

#ifdef _WIN32
#include <windows.h>

namespace {
HINSTANCE g_instance = nullptr;
}

// The library entry only remembers its instance handle, whatever the reason
// it is called for.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
    g_instance = instance;
    return TRUE;
}

void* ort::moduleHandle() { return g_instance; }

#else
#include <dlfcn.h>

void* ort::moduleHandle() {
    static void* const base = [] {
        Dl_info info{};
        return dladdr(reinterpret_cast<void*>(&ort::moduleHandle), &info) ? info.dli_fbase : nullptr;
    }();
    return base;
}
#endif
