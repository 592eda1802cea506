// windows.h first: commdlg.h builds on it.
#include "platform/Win32Backend.h"

#include <commdlg.h>

#include <cstring>

namespace ort::platform {

bool chooseWin32File(HWND owner, FileDialogMode mode, char* path, std::size_t size) {
    if (!path || size == 0) return false;
    // The dialog writes at most nMaxFile bytes, terminator included.
    const DWORD room = size > 0xFFFFu ? 0xFFFFu : static_cast<DWORD>(size);
    path[room - 1] = '\0';
    OPENFILENAMEA dialog;
    std::memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof(OPENFILENAMEA);
    dialog.hwndOwner = owner;
    dialog.hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    // Label and pattern pairs, the list ended by an empty string; index 1 selects the first pair,
    // the .ort files.
    dialog.lpstrFilter = "ORTTools Files\0*.ort\0All Files\0*.*\0\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = room;
    dialog.lpstrTitle = "";
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    // A name typed without an extension gets .ort appended by the dialog.
    dialog.lpstrDefExt = "ort";
    const BOOL chosen = mode == FileDialogMode::save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    // On a cancel or a failure the buffer is emptied, so callers never see the stale suggestion.
    if (!chosen) path[0] = '\0';
    return chosen != FALSE;
}

}  // namespace ort::platform
