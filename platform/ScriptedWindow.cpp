/*
 * The headless window replays a queue of script events. dispatchEvents drains it, passing presses,
 * releases and paint requests to the editor. A drag running inside a press pulls its own moves,
 * waits and release from the same queue through takeMouseMessage, which skips paints. Answers met
 * by either path move in order to a second queue, which chooseFile empties oldest first. present
 * copies pixels into the readable screen.
 */
#include "platform/ScriptedWindow.h"

#include <algorithm>
#include <cstring>

#include "gfx/Blit.h"

namespace ort::platform {

ScriptedWindow::ScriptedWindow(MillisecondClock& clock, int width, int height)
    : clock_(clock), screen_(width, height) {}

void ScriptedWindow::present(const gfx::Surface& surface, const gfx::Rect& area) {
    const gfx::Rect visible = gfx::intersection(area, surface.bounds());
    // An area wholly outside the surface copies nothing and is not counted as a present.
    if (visible.isEmpty()) return;
    gfx::copyRect(screen_, visible.left, visible.top, visible.right - visible.left, visible.bottom - visible.top,
                  surface, visible.left, visible.top);
    ++presents_;
}

MouseMessage ScriptedWindow::deliver(const ScriptEvent& event) {
    // Wrapping through 16 bits as a window system would: 65535 arrives as -1, and 70000 as 4464.
    lastX_ = signedWord(static_cast<std::uint16_t>(event.x));
    lastY_ = signedWord(static_cast<std::uint16_t>(event.y));
    const MouseMessageKind kind = event.kind == ScriptEvent::Kind::press     ? MouseMessageKind::press
                                  : event.kind == ScriptEvent::Kind::release ? MouseMessageKind::release
                                                                             : MouseMessageKind::move;
    return {kind, lastX_, lastY_};
}

void ScriptedWindow::dispatchEvents(WindowEvents& events) {
    while (!events_.empty()) {
        const ScriptEvent event = events_.front();
        events_.pop_front();
        switch (event.kind) {
            case ScriptEvent::Kind::press: {
                const MouseMessage m = deliver(event);
                events.buttonDown(m.x, m.y, event.modifiers);
                break;
            }
            case ScriptEvent::Kind::release: {
                const MouseMessage m = deliver(event);
                events.buttonUp(m.x, m.y);
                break;
            }
            case ScriptEvent::Kind::move:
                // Outside a drag, a move only updates the last position; the editor gets no call
                // for it.
                deliver(event);
                break;
            case ScriptEvent::Kind::wait:
                // With any other clock a wait passes no time here.
                if (clock_.isManual()) clock_.advance(event.waitMs);
                break;
            case ScriptEvent::Kind::paint:
                events.paint();
                break;
            case ScriptEvent::Kind::answer:
                fileAnswers_.push_back(event.path);
                break;
        }
    }
}

std::optional<MouseMessage> ScriptedWindow::takeMouseMessage() {
    // A paint request is not a mouse message: it stays queued for the next
    // dispatch while the drag takes what follows it. Answers passed on the
    // way wait for the dialogs to come, in order.
    auto isPaint = [](const ScriptEvent& e) { return e.kind == ScriptEvent::Kind::paint; };
    auto next = std::find_if_not(events_.begin(), events_.end(), isPaint);
    while (next != events_.end() && next->kind == ScriptEvent::Kind::answer) {
        fileAnswers_.push_back(std::move(next->path));
        // erase returns the element after the removed answer, so the search resumes there, still
        // passing over paints.
        next = std::find_if_not(events_.erase(next), events_.end(), isPaint);
    }
    // A drag that reads past the end ends at the last delivered position.
    if (next == events_.end()) {
        // The script is over: no release can come any more.
        return MouseMessage{MouseMessageKind::release, lastX_, lastY_};
    }
    const ScriptEvent event = *next;
    events_.erase(next);
    if (event.kind == ScriptEvent::Kind::wait) {
        if (clock_.isManual()) clock_.advance(event.waitMs);
        // A wait reads to the drag as a poll that found nothing.
        return std::nullopt;
    }
    return deliver(event);
}

void ScriptedWindow::showAbout(const gfx::Bitmap& picture) {
    ++aboutCount_;
    aboutPicture_ = picture;
}

bool ScriptedWindow::chooseFile(FileDialogMode mode, char* path, std::size_t size) {
    fileMode_ = mode;
    // The suggestion is recorded first; strnlen keeps an unterminated buffer from being read past
    // size.
    fileSuggestion_ = path && size > 0 ? std::string(path, strnlen(path, size)) : std::string();
    std::optional<std::string> answer;
    // The answer is used up even when the call then fails, so each dialog consumes exactly one.
    if (!fileAnswers_.empty()) {
        answer = std::move(fileAnswers_.front());
        fileAnswers_.pop_front();
    }
    if (!path || size == 0) return false;
    // An answer must leave room for its terminator: a size of 8 takes at most 7 characters.
    if (!answer || answer->empty() || answer->size() >= size) {
        path[0] = '\0';
        return false;
    }
    std::memcpy(path, answer->c_str(), answer->size() + 1);
    return true;
}

std::unique_ptr<Window> HeadlessWindowSystem::openChild(void* parent, int width, int height, const char*) {
    if (!parent || width <= 0 || height <= 0) return nullptr;
    return std::make_unique<ScriptedWindow>(clock(), width, height);
}

}  // namespace ort::platform
