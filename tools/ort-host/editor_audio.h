// The audio a mouse script's `process MS` lines run through the plug-in
// while its editor is open, so that what moves with the audio (a preset
// morph) moves during the script: the built-in demo at 44100 Hz, mono,
// continuing from where the last line stopped and silent after its 8 s, in
// blocks on a grid of 512 frames from the first frame (a line ending inside
// a block ends it there), through processReplacing. The output is dropped.
// The plug-in's clock is the manual one, moved on before each block by the
// block's duration as `process --clock manual` moves it, on top of what
// the script's waits add.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "block_renderer.h"
#include "effect.h"
#include "host_context.h"
#include "render_clock.h"

class EditorAudio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBlockSize = 512;

    // Before effOpen: the plug-in's clock stands at 0 from here on. The
    // plug-in must answer the private ping.
    EditorAudio(Effect& effect, HostContext& host);

    // The next `milliseconds` of audio. The first call resumes the plug-in.
    void process(long milliseconds);

private:
    void start();

    Effect& effect_;
    HostContext& host_;
    RenderClock clock_;
    std::optional<BlockRenderer> renderer_;
    std::vector<float> demo_;
    std::vector<float> in_;
    std::vector<float> out_;
    std::int64_t milliseconds_ = 0;  // asked for so far
    std::int64_t frames_ = 0;        // rendered so far
};
