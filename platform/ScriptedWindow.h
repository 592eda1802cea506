// The headless window: no screen, input from a script, pixels readable.
// Tests and the project's host drive editors through it exactly as a user
// would through a real window, one message at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "platform/Window.h"

namespace ort::platform {

struct ScriptEvent {
    // `answer` is no message: it is what the next file dialog opened after
    // it in the script answers.
    enum class Kind { press, move, release, wait, paint, answer };
    Kind kind = Kind::move;
    // Coordinates travel in 16 bits as a window system carries them; values
    // outside -32768..65535 wrap.
    int x = 0;
    int y = 0;
    Modifiers modifiers;  // a press only
    std::uint32_t waitMs = 0;
    std::optional<std::string> path;  // an answer: the chosen file, or none to cancel

    static ScriptEvent press(int x, int y, Modifiers modifiers = {}) {
        return {Kind::press, x, y, modifiers, 0, std::nullopt};
    }
    static ScriptEvent move(int x, int y) { return {Kind::move, x, y, {}, 0, std::nullopt}; }
    static ScriptEvent release(int x, int y) { return {Kind::release, x, y, {}, 0, std::nullopt}; }
    static ScriptEvent wait(std::uint32_t ms) { return {Kind::wait, 0, 0, {}, ms, std::nullopt}; }
    static ScriptEvent paintRequest() { return {Kind::paint, 0, 0, {}, 0, std::nullopt}; }
    static ScriptEvent fileAnswer(std::optional<std::string> path) {
        return {Kind::answer, 0, 0, {}, 0, std::move(path)};
    }
};

class ScriptedWindow final : public Window {
public:
    ScriptedWindow(MillisecondClock& clock, int width, int height);

    // Queued events are handled in order by the next dispatchEvents, and a
    // drag started there takes its moves, waits and release from the same
    // queue. A wait is the time between two messages: the clock advances
    // (when it is the manual one) and the drag poll finds nothing.
    void queue(const ScriptEvent& event) { events_.push_back(event); }
    std::size_t queuedEvents() const { return events_.size(); }

    // What was presented last: the window's pixels as a user would see them.
    const gfx::Surface& screen() const { return screen_; }
    int presentCount() const { return presents_; }

    int aboutCount() const { return aboutCount_; }
    const gfx::Bitmap& lastAboutPicture() const { return aboutPicture_; }

    // Queues a file dialog's answer behind the events queued so far: `path`,
    // or a cancel (nullopt). Answers reached in the queue, by a dispatch or
    // by a drag's polling, wait in order for the dialogs opened after them;
    // each dialog takes the oldest, and one opened with none waiting is
    // cancelled. A script that saves and then loads thus gives each dialog
    // its own answer.
    void answerNextFileDialog(std::optional<std::string> path) { queue(ScriptEvent::fileAnswer(std::move(path))); }
    // The suggested name and the mode the last dialog was opened with.
    const std::string& lastFileSuggestion() const { return fileSuggestion_; }
    std::optional<FileDialogMode> lastFileDialogMode() const { return fileMode_; }

    void present(const gfx::Surface& surface, const gfx::Rect& area) override;
    void dispatchEvents(WindowEvents& events) override;
    std::optional<MouseMessage> takeMouseMessage() override;
    void showAbout(const gfx::Bitmap& picture) override;
    bool chooseFile(FileDialogMode mode, char* path, std::size_t size) override;
    ScriptedWindow* scripted() override { return this; }

private:
    MouseMessage deliver(const ScriptEvent& event);

    MillisecondClock& clock_;
    gfx::Surface screen_;
    std::deque<ScriptEvent> events_;
    int lastX_ = 0;
    int lastY_ = 0;
    int presents_ = 0;
    int aboutCount_ = 0;
    gfx::Bitmap aboutPicture_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::string fileSuggestion_;
    std::optional<FileDialogMode> fileMode_;
};

class HeadlessWindowSystem final : public WindowSystem {
public:
    using WindowSystem::WindowSystem;
    // Any parent will do, but it must be given: a child window needs one.
    std::unique_ptr<Window> openChild(void* parent, int width, int height, const char* className) override;
};

}  // namespace ort::platform
