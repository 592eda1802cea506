// A small Windows host for checking editors under Wine: a top-level window
// holds the editor of one plug-in DLL as its child, real mouse messages are
// posted to that child, and the child's pixels and the plug-in's parameters
// are written out for comparison with the Linux headless render.
//
//   editor_host LIB SCRIPT OUTDIR
//
// SCRIPT holds `down X Y`, `move X Y` and `up X Y` lines (X and Y are the
// 16 bits a mouse message carries). Writes OUTDIR/open.ppm and open.txt
// (right after opening), OUTDIR/script.ppm and script.txt (after the
// script); then takes the mouse from a drag, opens and closes the editor
// again and again, and opens a second editor of the library beside it.
// Prints what the window checks found; exit 0 when all held.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/windows/editor_host.h"

using namespace editor_host;

namespace {

std::string quoted(const char* text) {
    std::string result = "\"";
    for (const char* c = text; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (*c == '"' || *c == '\\') {
            result += '\\';
            result += *c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            result += *c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            result += escaped;
        }
    }
    return result + "\"";
}

// Plug-ins write their texts in the Windows code page (a degree sign is one
// byte) and in UTF-8 on Linux: the texts compared are the same characters.
std::string text(AEffect* effect, VstInt32 opcode, VstInt32 index) {
    char buffer[256] = {};
    effect->dispatcher(effect, opcode, index, 0, buffer, 0.0f);
    buffer[sizeof buffer - 1] = '\0';
    wchar_t wide[256] = {};
    char utf8[1024] = {};
    if (buffer[0] != '\0' && (!MultiByteToWideChar(1252, 0, buffer, -1, wide, 256) ||
                              !WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr)))
        fail("a parameter text is not in the Windows code page");
    return quoted(utf8);
}

// The lines `ort-host editor` prints for the parameters.
void writeParameters(AEffect* effect, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return fail("cannot write the parameters");
    for (VstInt32 i = 0; i < effect->numParams; ++i) {
        std::fprintf(file, "parameter %d: name %s value %.9g display %s label %s\n", static_cast<int>(i),
                     text(effect, effGetParamName, i).c_str(), static_cast<double>(effect->getParameter(effect, i)),
                     text(effect, effGetParamDisplay, i).c_str(), text(effect, effGetParamLabel, i).c_str());
    }
    std::fclose(file);
}

// What the screen shows of the child window, as a binary PPM.
void writePixels(HWND window, int width, int height, const std::string& path) {
    BITMAPINFO info;
    std::memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC windowDc = GetDC(window);
    const HDC memory = CreateCompatibleDC(windowDc);
    const HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const bool copied = bits && BitBlt(memory, 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
    FILE* file = copied ? std::fopen(path.c_str(), "wb") : nullptr;
    if (file) {
        std::fprintf(file, "P6\n%d %d\n255\n", width, height);
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int i = 0; i < width * height; ++i) {
            const unsigned char rgb[3] = {static_cast<unsigned char>(pixels[i] >> 16),
                                          static_cast<unsigned char>(pixels[i] >> 8),
                                          static_cast<unsigned char>(pixels[i])};
            std::fwrite(rgb, 1, 3, file);
        }
        std::fclose(file);
    } else {
        fail("cannot capture the editor's pixels");
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, windowDc);
}

// Posts each gesture to the child as the mouse would deliver it, and lets
// the child handle it before the next.
void replay(HWND child, const char* scriptPath) {
    FILE* script = std::fopen(scriptPath, "r");
    if (!script) return fail("cannot read the script");
    char word[16];
    long x = 0;
    long y = 0;
    while (std::fscanf(script, "%15s %ld %ld", word, &x, &y) == 3) {
        const LPARAM point = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
        if (std::strcmp(word, "down") == 0) PostMessageA(child, WM_LBUTTONDOWN, MK_LBUTTON, point);
        else if (std::strcmp(word, "move") == 0) PostMessageA(child, WM_MOUSEMOVE, MK_LBUTTON, point);
        else if (std::strcmp(word, "up") == 0) {
            PostMessageA(child, WM_LBUTTONUP, 0, point);
            pump();
            if (GetCapture() != nullptr) fail("the mouse is still captured after a release");
        }
    }
    std::fclose(script);
    pump();
}

HWND makeParent(int width, int height) {
    WNDCLASSA windowClass;
    std::memset(&windowClass, 0, sizeof windowClass);
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "OrtEditorHost";
    RegisterClassA(&windowClass);
    // No frame: the editor's top-left is the screen's, and no other window
    // covers it.
    const HWND parent = CreateWindowExA(0, "OrtEditorHost", "editor host", WS_POPUP | WS_VISIBLE, 0, 0, width,
                                        height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    UpdateWindow(parent);
    pump();
    return parent;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: editor_host LIB SCRIPT OUTDIR\n");
        return 2;
    }
    const std::string out = argv[3];

    const HMODULE library = LoadLibraryA(argv[1]);
    const auto entry = reinterpret_cast<EntryProc>(
        reinterpret_cast<void*>(library ? GetProcAddress(library, "VSTPluginMain") : nullptr));
    AEffect* effect = entry ? start(entry) : nullptr;
    if (!effect) {
        std::fprintf(stderr, "editor_host: no effect from %s\n", argv[1]);
        return 2;
    }
    ERect* rect = nullptr;
    if (!(effect->flags & effFlagsHasEditor) || !effect->dispatcher(effect, effEditGetRect, 0, 0, &rect, 0.0f) ||
        !rect) {
        std::fprintf(stderr, "editor_host: %s has no editor\n", argv[1]);
        return 2;
    }
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    // The real pointer stays away from the windows: only the posted
    // messages move the editor's mouse.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    const HWND parent = makeParent(width, height);
    closeDialogsFromNowOn();

    if (!openEditor(effect, parent)) {
        fail("the editor did not open");
        return 1;
    }
    editorWindow = GetWindow(parent, GW_CHILD);
    char className[64] = {};
    GetClassNameA(editorWindow, className, sizeof className);
    idle(effect);
    writePixels(editorWindow, width, height, out + "/open.ppm");
    writeParameters(effect, out + "/open.txt");
    replay(editorWindow, argv[2]);
    idle(effect);
    writePixels(editorWindow, width, height, out + "/script.ppm");
    writeParameters(effect, out + "/script.txt");
    checkCaptureLoss(editorWindow, argv[2]);
    closeEditor(effect);
    pump();
    editorWindow = nullptr;
    if (classRegistered(library, className)) fail("the class outlives the editor");

    checkOpenClose(effect, library, parent, className);
    checkClassCounting(entry, effect, library, parent, className);
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    DestroyWindow(parent);
    std::printf("editor %dx%d, class %s, %d file dialogs cancelled, %d about boxes closed, %d failures\n", width,
                height, className, fileDialogsClosed(), aboutBoxesClosed(), failures());
    return failures() == 0 ? 0 : 1;
}
