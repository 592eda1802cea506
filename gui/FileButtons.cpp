// The save and load buttons of MyEditor, and the file dialog they use.
#include <cstring>

#include "gui/BitmapDrawing.h"
#include "gui/MyEditor.h"
#include "gfx/Text.h"

namespace ort::gui {
namespace {

constexpr char kPresetPattern[] = "*.ort";

}  // namespace

void MyEditor::drawFileButtons() {
    drawSaveButton(false);
    drawLoadButton(false);
}

void MyEditor::drawSaveButton(bool pressed) {
    drawBitmapInRect(target(), saveRect, pressed ? *buttonPressed : *buttonReleased);
    gfx::drawTextCentered(target(), saveRect, "save", pressed ? gfx::colors::black : gfx::colors::white);
}

void MyEditor::drawLoadButton(bool pressed) {
    drawBitmapInRect(target(), loadRect, pressed ? *buttonPressed : *buttonReleased);
    gfx::drawTextCentered(target(), loadRect, "load", pressed ? gfx::colors::black : gfx::colors::white);
}

void MyEditor::onSaveClick() { runFileButton(true); }
void MyEditor::onLoadClick() { runFileButton(false); }

bool MyEditor::fileDialog(bool save, char* path, int size) {
    if (!path || size <= 0) return false;
    path[0] = '\0';
    if (!windowHandle) return false;
    std::memset(lib.fileBuffer, 0, sizeof lib.fileBuffer);
    std::memcpy(lib.fileBuffer, kPresetPattern, sizeof kPresetPattern);
    const auto mode = save ? platform::FileDialogMode::save : platform::FileDialogMode::open;
    // A modal dialog: the state is free while the user chooses.
    bool chosen;
    {
        ort::StateLock::Released released(fx->stateLock());
        chosen = windowHandle->chooseFile(mode, lib.fileBuffer, sizeof lib.fileBuffer);
    }
    if (!chosen) return false;
    // An unterminated or too long answer is refused: a cut path would name
    // another file.
    if (!std::memchr(lib.fileBuffer, '\0', sizeof lib.fileBuffer)) return false;
    if (std::strlen(lib.fileBuffer) >= static_cast<std::size_t>(size)) return false;
    std::strcpy(path, lib.fileBuffer);
    return true;
}

// Pressed while the button is held; the file is chosen only when the button
// is released over it.
void MyEditor::runFileButton(bool save) {
    const gfx::Rect& rect = save ? saveRect : loadRect;
    save ? drawSaveButton(true) : drawLoadButton(true);
    while (stillDown()) idlePoll();
    save ? drawSaveButton(false) : drawLoadButton(false);
    presentIfNeeded();
    if (!rect.contains(mouseX, mouseY)) return;

    char path[EditorLibrary::kFileBufferSize];
    if (!fileDialog(save, path, sizeof path)) return;
    if (save) fx->savePresetFile(path);
    else fx->loadPresetFile(path);
}

}  // namespace ort::gui
