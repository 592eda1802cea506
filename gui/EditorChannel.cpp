// The editor's side of the private channel: the project's host and the
// tests open editors headless, script the mouse and read the pixels.
#include <cstring>

#include "gui/MyEditor.h"
#include "platform/EditorChannel.h"
#include "platform/ScriptedWindow.h"

namespace ort::gui {
namespace {

// Longer paths are cut here, and the dialog's own buffer refuses them.
constexpr std::size_t kLongestPath = 4096;

// Translates one channel event into a script event. It returns false for an unknown kind or a
// negative wait, and the caller then answers 0 and queues nothing. Only a press carries the shift
// and control keys.
bool readEvent(const OrtEditorEvent& in, platform::ScriptEvent& out) {
    platform::Modifiers keys;
    keys.shift = (in.modifiers & ortEditorShift) != 0;
    keys.control = (in.modifiers & ortEditorControl) != 0;
    switch (in.kind) {
        case ortEditorPress:
            out = platform::ScriptEvent::press(in.x, in.y, keys);
            return true;
        case ortEditorMove:
            out = platform::ScriptEvent::move(in.x, in.y);
            return true;
        case ortEditorRelease:
            out = platform::ScriptEvent::release(in.x, in.y);
            return true;
        case ortEditorWait:
            // Casting a negative wait to unsigned would give a huge delay, so the event is
            // refused.
            if (in.x < 0) return false;
            out = platform::ScriptEvent::wait(static_cast<std::uint32_t>(in.x));
            return true;
        case ortEditorPaint:
            out = platform::ScriptEvent::paintRequest();
            return true;
        default:
            return false;
    }
}

// The screen size is reported even when nothing is copied. A caller whose buffer was null or too
// small learns the width x height pixels it needs and can ask again. It returns 1 only after
// copying.
VstIntPtr copyPixels(const platform::ScriptedWindow& window, OrtEditorPixels& request) {
    const gfx::Surface& screen = window.screen();
    request.width = screen.width();
    request.height = screen.height();
    const long long needed = static_cast<long long>(screen.width()) * screen.height();
    if (!request.pixels || request.capacity < needed) return 0;
    // The buffer is packed row after row with no padding: row y starts at y * width.
    for (int y = 0; y < screen.height(); ++y)
        std::memcpy(request.pixels + static_cast<std::ptrdiff_t>(y) * screen.width(), screen.row(y),
                    static_cast<std::size_t>(screen.width()) * sizeof(std::uint32_t));
    return 1;
}

}  // namespace


VstIntPtr MyEditor::privateOpcode(VstInt32 opcode, VstInt32, VstIntPtr value, void* ptr, float) {
    if (opcode == ortOpEditorHeadless) {
        // The backend can only change while no editor of this library is open, and value must be
        // exactly 0 (native) or 1 (headless).
        if (lib.openEditors > 0 || (value != 0 && value != 1)) return 0;
        lib.backend = value ? platform::BackendKind::headless : platform::BackendKind::native;
        return 1;
    }
    // Every other opcode needs an open editor whose window is scripted; without one it returns 0.
    platform::ScriptedWindow* scripted = windowHandle ? windowHandle->scripted() : nullptr;
    if (!scripted) return 0;
    switch (opcode) {
        case ortOpEditorEvent: {
            platform::ScriptEvent event;
            if (!ptr || !readEvent(*static_cast<const OrtEditorEvent*>(ptr), event)) return 0;
            scripted->queue(event);
            return 1;
        }
        case ortOpEditorPixels:
            return ptr ? copyPixels(*scripted, *static_cast<OrtEditorPixels*>(ptr)) : 0;
        case ortOpEditorFileAnswer:
            // Queued in line with the events (see platform/EditorChannel.h).
            if (ptr) {
                const char* path = static_cast<const char*>(ptr);
                // strnlen stops at kLongestPath, so an unterminated or over-long path is cut there
                // rather than read beyond.
                scripted->answerNextFileDialog(std::string(path, strnlen(path, kLongestPath)));
            } else {
                // A null pointer queues an answer that carries no path.
                scripted->answerNextFileDialog(std::nullopt);
            }
            return 1;
        default:
            return 0;
    }
}

}  // namespace ort::gui
