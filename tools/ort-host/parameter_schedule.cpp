/*
 * Turns --set-at entries into parameter changes stamped with frames and sorted by frame, then
 * resolves their keys to indices once the effect is loaded. nextFrame gives how far audio can run
 * before the next change is due, and applyDue applies every change at or before a given frame.
 * resolve must run before applyDue, since each index starts at -1.
 */
#include "parameter_schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "parameters.h"
#include "tool_error.h"

namespace {

std::string secondsText(std::int64_t frames, int sampleRate) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(frames) / sampleRate);
    return text;
}

}  // namespace

ParameterSchedule::ParameterSchedule(const std::vector<TimedSetting>& settings, int sampleRate,
                                     std::int64_t totalFrames)
    : totalFrames_(totalFrames) {
    for (const TimedSetting& timed : settings) {
        // For example, 0.5 s at 44100 Hz is frame 22050. With 44100 total frames, 0.99999 s gives
        // 44099.56, which reaches 44099.5 and is refused because it would round to the end.
        const double exactFrame = timed.seconds * sampleRate;
        // Frames at total - 0.5 and beyond round to the end, where no audio
        // is left to change; the comparison also keeps huge times away from
        // the rounding.
        if (exactFrame >= static_cast<double>(totalFrames) - 0.5) {
            throw ToolError("--set-at " + timed.timeText + " is after the end of the render (" +
                            secondsText(totalFrames, sampleRate) + " s)");
        }
        changes_.push_back(
            {std::llround(exactFrame), timed.setting.key, static_cast<float>(timed.setting.value), -1});
    }
    // stable_sort keeps command-line order among changes at the same frame, so the later one is
    // applied last and wins.
    std::stable_sort(changes_.begin(), changes_.end(),
                     [](const Change& a, const Change& b) { return a.frame < b.frame; });
}

void ParameterSchedule::resolve(Effect& effect) {
    if (changes_.empty()) {
        return;
    }
    const std::vector<std::string> names = effect.parameterNames();
    for (Change& change : changes_) {
        change.index = resolveParameter(change.key, names);
    }
}

std::int64_t ParameterSchedule::nextFrame() const {
    // When no change is left, the end of the render is the next boundary.
    return next_ < changes_.size() ? changes_[next_].frame : totalFrames_;
}

void ParameterSchedule::applyDue(Effect& effect, std::int64_t frame) {
    for (; next_ < changes_.size() && changes_[next_].frame <= frame; ++next_) {
        effect.setParameter(changes_[next_].index, changes_[next_].value);
    }
}
