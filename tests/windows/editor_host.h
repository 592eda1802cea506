// What the parts of editor_host share: the plug-in's session (its effect,
// its editor, the window messages) and the window checks.
#pragma once

#include <windows.h>

#include <string>

#include "host/vst2.h"

namespace editor_host {

typedef AEffect*(VSTCALLBACK* EntryProc)(audioMasterCallback);

constexpr int kSampleRate = 44100;
constexpr int kBlockSize = 512;

// The editor window being checked; null while none is open.
extern HWND editorWindow;

// Reports a failed check; the host's exit status counts them.
void fail(const char* what);
int failures();

// Handles every message waiting for this thread.
void pump();

// Modal dialogs opened from now on are closed from a timer: file dialogs
// cancelled, the about box closed by a plain click. Counts what it closed.
void closeDialogsFromNowOn();
int fileDialogsClosed();
int aboutBoxesClosed();

// The effect as `ort-host editor` starts it: the clock standing at 0, the
// sample rate and block size set, no audio.
AEffect* start(EntryProc entry);
bool openEditor(AEffect* effect, HWND parent);
void closeEditor(AEffect* effect);
// Two idle calls, as a host makes between messages: the first handles what
// changed, the second draws it.
void idle(AEffect* effect);
bool classRegistered(HINSTANCE library, const std::string& name);

// The window checks (editor_host_checks.cpp).
void checkCaptureLoss(HWND child, const char* scriptPath);
void checkOpenClose(AEffect* effect, HINSTANCE library, HWND parent, const std::string& name);
void checkClassCounting(EntryProc entry, AEffect* first, HINSTANCE library, HWND parent, const std::string& name);

}  // namespace editor_host
