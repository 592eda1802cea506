// `ort-host process`: the input (a file or the demo) through the plug-in,
// block by block, then the tail rendered from silence, into a two-channel
// float WAV. Blocks keep a fixed grid of --block frames from frame 0; a
// --set-at change inside a block splits it there.
#include <algorithm>
#include <cmath>
#include <vector>

#include "audio_file.h"
#include "block_renderer.h"
#include "commands.h"
#include "host_context.h"
#include "loaded_plugin.h"
#include "parameter_schedule.h"
#include "pending_file.h"
#include "process_input.h"
#include "progress_bar.h"
#include "render_clock.h"
#include "starting_state.h"
#include "tool_error.h"

namespace {

// Refuses any input with fewer than one or more than two channels, naming the file.
void requireMonoOrStereo(const SampleSource& input, const std::string& path) {
    if (input.channels() < 1 || input.channels() > 2) {
        throw ToolError("\"" + path + "\" has " + std::to_string(input.channels()) +
                        " channels; ort-host reads mono and stereo files only");
    }
}

// Everything a render needs besides the plug-in and the files.
struct RenderPlan {
    // Input frames plus tail frames; runProcess only builds a plan when this is above 0.
    std::int64_t totalFrames;
    ParameterSchedule& schedule;
    RenderClock& clock;
};

// Each block starts by applying the changes due at its position. It then reads input frames or
// zeros, sets the host's sample position, advances the clock, processes, and writes stereo frames.
void render(Effect& effect, HostContext& host, SampleSource& input, FloatWavWriter& output, const Options& options,
            RenderPlan& plan) {
    const int block = options.blockSize;
    BlockRenderer renderer(effect.descriptor(), input.channels(), block, options.accumulate);
    std::vector<float> in(static_cast<std::size_t>(block) * static_cast<std::size_t>(input.channels()));
    std::vector<float> out(static_cast<std::size_t>(block) * 2);

    const std::int64_t inputFrames = input.frames();
    const std::int64_t total = plan.totalFrames;
    ProgressBar progress(total);

    effect.resume();
    for (std::int64_t position = 0; position < total;) {
        plan.schedule.applyDue(effect, position);
        // The grid is counted from frame 0, not from the last split: with block 512 and a change
        // at 700, blocks run 0–512, 512–700, 700–1024 and then 1024–1536.
        const std::int64_t gridEnd = (position / block + 1) * block;
        const std::int64_t end = std::min({gridEnd, total, plan.schedule.nextFrame()});
        // Never more than `block`, so the int cast holds and the buffers sized for one block
        // suffice.
        const int frames = static_cast<int>(end - position);
        // The input frames left for this block, from 0 to `frames`. With 1000 input frames,
        // position 768 and 256 frames, 232 are read and 24 zeroed. Past the input this is 0, so
        // the tail is rendered from silence.
        const std::int64_t fromInput = std::clamp<std::int64_t>(inputFrames - position, 0, frames);
        if (fromInput > 0) {
            input.read(in.data(), fromInput);
        }
        // Zeros the rest of the whole buffer, so a short block leaves no stale samples from an
        // earlier one.
        std::fill(in.begin() + fromInput * input.channels(), in.end(), 0.0f);
        host.setSamplePosition(static_cast<double>(position));
        plan.clock.advanceTo(effect, end);
        renderer.render(effect, in.data(), out.data(), frames);
        output.write(out.data(), frames);
        position = end;
        progress.update(position);
    }
    effect.suspend();
}

}  // namespace

int runProcess(const Options& options) {
    // Only a real input file can coincide with the output; the demo has no path to compare.
    const bool fromFile = options.input != kDemoInput;
    // Made first, so a bad output path is refused before the input is opened or any plug-in
    // loaded.
    PendingFile pending(options.output, options.overwrite,
                        fromFile ? std::vector<std::string>{options.input} : std::vector<std::string>{});
    const std::unique_ptr<SampleSource> input = openProcessInput(options);
    requireMonoOrStereo(*input, options.input);
    const int rate = input->sampleRate();
    // The tail is rounded to frames: a 1.5 s tail at 44100 Hz adds 66150 frames.
    const std::int64_t total = input->frames() + std::llround(options.tailSeconds * rate);
    if (total <= 0) throw ToolError("\"" + options.input + "\" holds no audio; give --tail to render the plug-in's tail");
    // Built with the schedule and starting state before the plug-in loads, so a late --set-at time
    // or a missing --chunk file fails first.
    ParameterSchedule schedule(options.timedSettings, rate, total);
    StartingState state(options);

    HostContext host(options.host, rate);
    CurrentHostContext currentHost(host);
    LoadedPlugin plugin(options.library);
    Effect& effect = plugin.effect();
    // Refuse unusable channel layouts before the plug-in is opened.
    requireUsableLayout(effect.descriptor(), input->channels(), options.accumulate);

    // Kept ahead of startEffect, as RenderClock's header asks to be made before effOpen.
    RenderClock clock(effect, options.clock, rate);
    startEffect(effect, rate, options.blockSize);
    state.apply(effect);
    schedule.resolve(effect);

    FloatWavWriter output(pending.descriptor(), options.output, 2, rate);
    RenderPlan plan{total, schedule, clock};
    render(effect, host, *input, output, options, plan);
    // The effect is closed and the WAV finished before commit, so the target only ever receives a
    // complete file.
    effect.close();
    output.finish();
    pending.commit();
    reportAutomationCounts(host);
    return 0;
}
