/*
 * Runs the plug-in's audio for an editor script's process lines. The first process call starts it:
 * it builds a mono BlockRenderer, synthesises the demo and resumes the effect. Each later call
 * adds to a running millisecond total and renders frames up to that total, feeding the demo and
 * then silence, with the clock and the sample position kept in step.
 */
#include "editor_audio.h"

#include <algorithm>

#include "demo_signal.h"
#include "tool_error.h"

EditorAudio::EditorAudio(Effect& effect, HostContext& host)
    : effect_(effect), host_(host), clock_(effect, ClockMode::Manual, kSampleRate) {}

void EditorAudio::start() {
    if (effect_.descriptor().processReplacing == nullptr) {
        throw ToolError("the plug-in has no processReplacing call to run the script's process lines");
    }
    renderer_.emplace(effect_.descriptor(), 1, kBlockSize, false);
    demo_ = synthesiseDemo(kSampleRate);
    in_.assign(kBlockSize, 0.0f);
    out_.assign(2 * kBlockSize, 0.0f);
    effect_.resume();
}

void EditorAudio::process(long milliseconds) {
    if (!renderer_) start();
    milliseconds_ += milliseconds;
    // From the total asked for, so that short lines lose no fractions of a
    // frame.
    const std::int64_t target = milliseconds_ * kSampleRate / 1000;
    const auto demoFrames = static_cast<std::int64_t>(demo_.size());
    while (frames_ < target) {
        // Blocks stay aligned to multiples of kBlockSize even when a line stops mid-block: with a
        // block size of 64, frames_ 100 and target 300, end is 128.
        const std::int64_t end = std::min((frames_ / kBlockSize + 1) * kBlockSize, target);
        const int frames = static_cast<int>(end - frames_);
        // This is zero once frames_ passes the demo's end, so after that the input is all silence.
        const std::int64_t fromDemo = std::clamp<std::int64_t>(demoFrames - frames_, 0, frames);
        if (fromDemo > 0) std::copy_n(demo_.begin() + frames_, fromDemo, in_.begin());
        std::fill(in_.begin() + fromDemo, in_.end(), 0.0f);
        host_.setSamplePosition(static_cast<double>(frames_));
        clock_.advanceTo(effect_, end);
        renderer_->render(effect_, in_.data(), out_.data(), frames);
        frames_ = end;
    }
}
