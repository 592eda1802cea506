// editor_host's checks of the window itself: the mouse capture when a drag
// loses the mouse, the editor opened and closed again and again, and the
// window class shared by two editors of one library.
#include <cstdio>
#include <cstring>

#include "tests/windows/editor_host.h"

namespace editor_host {
namespace {

constexpr int kOpenCloseCycles = 20;

// Takes the mouse from a drag that is running: another window's capture
// announces itself to the editor's window with WM_CAPTURECHANGED, and the
// drag must end then, as no release will come to it any more.
struct CaptureThief {
    HWND child = nullptr;
    DWORD uiThread = 0;
    HANDLE stop = nullptr;
    bool stole = false;
    bool rescued = false;  // the drag still ran long after: a release ended it
};

DWORD WINAPI stealCapture(LPVOID argument) {
    auto& thief = *static_cast<CaptureThief*>(argument);
    if (WaitForSingleObject(thief.stop, 200) == WAIT_OBJECT_0) return 0;
    GUITHREADINFO info;
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(thief.uiThread, &info) || info.hwndCapture != thief.child) return 0;
    thief.stole = true;
    SendMessageTimeoutA(thief.child, WM_CAPTURECHANGED, 0, 0, SMTO_NORMAL, 2000, nullptr);
    if (WaitForSingleObject(thief.stop, 3000) == WAIT_OBJECT_0) return 0;
    thief.rescued = true;
    PostMessageA(thief.child, WM_LBUTTONUP, 0, 0);
    return 0;
}

}  // namespace

// Presses the script's points in turn, without a release, until one starts
// a drag (the editor then holds the mouse), and takes the mouse from it.
void checkCaptureLoss(HWND child, const char* scriptPath) {
    FILE* script = std::fopen(scriptPath, "r");
    if (!script) return fail("cannot read the script");
    char word[16];
    long x = 0;
    long y = 0;
    bool dragged = false;
    while (!dragged && std::fscanf(script, "%15s %ld %ld", word, &x, &y) == 3) {
        if (std::strcmp(word, "down") != 0) continue;
        CaptureThief thief;
        thief.child = child;
        thief.uiThread = GetCurrentThreadId();
        thief.stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        const HANDLE thread = CreateThread(nullptr, 0, &stealCapture, &thief, 0, nullptr);
        PostMessageA(child, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
        pump();
        SetEvent(thief.stop);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        CloseHandle(thief.stop);
        dragged = thief.stole;
        if (thief.rescued) fail("a drag went on after its window lost the mouse");
        if (GetCapture() != nullptr) fail("the mouse is still captured after the drag lost it");
        // The editor's button is up again for the next press.
        PostMessageA(child, WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
        pump();
    }
    std::fclose(script);
    if (!dragged) fail("no press of the script started a drag");
}

// Two editors of one library share its window class: it stays while either
// is open.
void checkClassCounting(EntryProc entry, AEffect* first, HINSTANCE library, HWND parent, const std::string& name) {
    AEffect* second = start(entry);
    if (!second) return fail("no second effect");
    if (!openEditor(first, parent) || !openEditor(second, parent)) fail("two editors do not open together");
    closeEditor(first);
    pump();
    if (!classRegistered(library, name)) fail("closing one of two editors unregistered the class");
    const HWND remaining = GetWindow(parent, GW_CHILD);
    if (!remaining || !IsWindowVisible(remaining)) fail("the second editor's window went with the first");
    closeEditor(second);
    pump();
    if (classRegistered(library, name)) fail("the class outlives the last editor");
    if (GetWindow(parent, GW_CHILD)) fail("a window outlives its editor");
    second->dispatcher(second, effClose, 0, 0, nullptr, 0.0f);
}

void checkOpenClose(AEffect* effect, HINSTANCE library, HWND parent, const std::string& name) {
    for (int cycle = 0; cycle < kOpenCloseCycles; ++cycle) {
        if (!openEditor(effect, parent)) return fail("the editor did not open again");
        const HWND child = GetWindow(parent, GW_CHILD);
        if (!child || !classRegistered(library, name)) return fail("an open editor has no window of its class");
        idle(effect);
        closeEditor(effect);
        pump();
        if (GetWindow(parent, GW_CHILD) || classRegistered(library, name))
            return fail("a closed editor left its window or class behind");
    }
}

}  // namespace editor_host
