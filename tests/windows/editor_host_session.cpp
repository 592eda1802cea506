// The plug-in's session in editor_host: the host callback, the effect's
// start, the editor's open, close and idle, and the dialogs' closer.
#include <cstdio>
#include <cstring>

#include "tests/windows/editor_host.h"

namespace editor_host {
namespace {

// The transport every audioMasterGetTime sees: 120 bpm in 4/4 at the session's sample rate. Only
// the tempo and signature are flagged valid, so the position fields stay zero and unflagged.
VstTimeInfo timeInfo = [] {
    VstTimeInfo info{};
    info.tempo = 120.0;
    info.sampleRate = kSampleRate;
    info.timeSigNumerator = 4;
    info.timeSigDenominator = 4;
    info.flags = kVstTempoValid | kVstTimeSigValid;
    return info;
}();
// These are the counts behind failures(), fileDialogsClosed() and aboutBoxesClosed(); lastDialog
// is the dialog met on the latest timer tick.
int failureCount = 0;
int fileDialogs = 0;
int aboutBoxes = 0;
HWND lastDialog = nullptr;

// Answers only the version (2400) and the time query, which gets the address of the static
// timeInfo; every other request gets 0.
VstIntPtr VSTCALLBACK hostCallback(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    if (opcode == audioMasterVersion) return 2400;
    if (opcode == audioMasterGetTime) return reinterpret_cast<VstIntPtr>(&timeInfo);
    return 0;
}

// Modal dialogs run their own loop on this thread; a thread timer reaches
// them there. File dialogs are cancelled, the about box gets a plain click.
BOOL CALLBACK closeDialog(HWND window, LPARAM) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    // #32770 is the system dialog class. Hidden dialogs and all other windows are skipped, and
    // returning TRUE keeps the enumeration going.
    if (std::strcmp(name, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    if (editorWindow && GetCapture() == editorWindow) fail("the editor holds the mouse while a dialog is open");
    // A dialog with child windows is taken for a file dialog, and one without for the about box.
    const bool isFileDialog = GetWindow(window, GW_CHILD) != nullptr;
    // The timer ticks every 50 ms until a posted close takes effect, so a dialog met on several
    // ticks is counted once.
    if (window != lastDialog) ++(isFileDialog ? fileDialogs : aboutBoxes);
    lastDialog = window;
    if (isFileDialog) PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    else PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    return TRUE;
}

// EnumThreadWindows visits this thread's top-level windows, which is where the modal dialogs are.
void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), &closeDialog, 0); }

}  // namespace

HWND editorWindow = nullptr;

void fail(const char* what) {
    std::printf("FAIL: %s\n", what);
    ++failureCount;
}

int failures() { return failureCount; }

void pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// A thread timer with no window: its WM_TIMER is dispatched by whichever message loop is running,
// including a modal dialog's.
void closeDialogsFromNowOn() { SetTimer(nullptr, 0, 50, &onTimer); }
int fileDialogsClosed() { return fileDialogs; }
int aboutBoxesClosed() { return aboutBoxes; }

// The manual clock is set first, before effOpen. A descriptor with the wrong magic gives null,
// with no dispatcher call made.
AEffect* start(EntryProc entry) {
    AEffect* effect = entry(hostCallback);
    if (!effect || effect->magic != kEffectMagic) return nullptr;
    effect->dispatcher(effect, ortOpClockSetManual, 0, 0, nullptr, 0.0f);
    effect->dispatcher(effect, effOpen, 0, 0, nullptr, 0.0f);
    effect->dispatcher(effect, effSetSampleRate, 0, 0, nullptr, static_cast<float>(kSampleRate));
    effect->dispatcher(effect, effSetBlockSize, 0, kBlockSize, nullptr, 0.0f);
    return effect;
}

bool openEditor(AEffect* effect, HWND parent) {
    // Only a return of exactly 1 counts as opened.
    return effect->dispatcher(effect, effEditOpen, 0, 0, parent, 0.0f) == 1;
}

void closeEditor(AEffect* effect) { effect->dispatcher(effect, effEditClose, 0, 0, nullptr, 0.0f); }

void idle(AEffect* effect) {
    pump();
    effect->dispatcher(effect, effEditIdle, 0, 0, nullptr, 0.0f);
    effect->dispatcher(effect, effEditIdle, 0, 0, nullptr, 0.0f);
    pump();
}

bool classRegistered(HINSTANCE library, const std::string& name) {
    WNDCLASSEXA info;
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    return GetClassInfoExA(library, name.c_str(), &info) != 0;
}

}  // namespace editor_host
