// `ort-host process`: the input file through the plug-in, block by block,
// then the tail rendered from silence, into a two-channel float WAV.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "audio_file.h"
#include "block_renderer.h"
#include "commands.h"
#include "effect_chunks.h"
#include "host_context.h"
#include "loaded_plugin.h"
#include "pending_file.h"
#include "progress_bar.h"
#include "read_file.h"
#include "tool_error.h"

namespace {

void requireMonoOrStereo(const AudioReader& input, const std::string& path) {
    if (input.channels() < 1 || input.channels() > 2) {
        throw ToolError("\"" + path + "\" has " + std::to_string(input.channels()) +
                        " channels; ort-host reads mono and stereo files only");
    }
}

void render(Effect& effect, HostContext& host, AudioReader& input, FloatWavWriter& output, const Options& options) {
    const int block = options.blockSize;
    BlockRenderer renderer(effect.descriptor(), input.channels(), block, options.accumulate);
    std::vector<float> in(static_cast<std::size_t>(block) * static_cast<std::size_t>(input.channels()));
    std::vector<float> out(static_cast<std::size_t>(block) * 2);

    const sf_count_t inputFrames = input.frames();
    const auto tailFrames = static_cast<sf_count_t>(std::llround(options.tailSeconds * input.sampleRate()));
    const sf_count_t total = inputFrames + tailFrames;
    ProgressBar progress(total);

    effect.resume();
    for (sf_count_t position = 0; position < total;) {
        const int frames = static_cast<int>(std::min<sf_count_t>(block, total - position));
        const sf_count_t fromFile = std::max<sf_count_t>(0, std::min<sf_count_t>(frames, inputFrames - position));
        if (fromFile > 0) {
            input.read(in.data(), fromFile);
        }
        std::fill(in.begin() + fromFile * input.channels(), in.end(), 0.0f);
        host.setSamplePosition(static_cast<double>(position));
        renderer.render(effect, in.data(), out.data(), frames);
        output.write(out.data(), frames);
        position += frames;
        progress.update(position);
    }
    effect.suspend();
}

}  // namespace

int runProcess(const Options& options) {
    PendingFile pending(options.output, options.overwrite);
    AudioReader input(options.input);
    requireMonoOrStereo(input, options.input);
    std::optional<std::vector<char>> chunk;
    if (options.chunkFile) {
        chunk = readWholeFile(*options.chunkFile);
    }

    HostContext host(options.host, input.sampleRate());
    CurrentHostContext currentHost(host);
    LoadedPlugin plugin(options.library);
    Effect& effect = plugin.effect();
    // Refuse unusable channel layouts before the plug-in is opened.
    requireUsableLayout(effect.descriptor(), input.channels(), options.accumulate);

    startEffect(effect, input.sampleRate(), options.blockSize);
    if (options.program) {
        selectProgram(effect, *options.program);
    }
    if (chunk) {
        giveChunk(effect, std::move(*chunk), options.bank, *options.chunkFile);
    }
    applySettings(effect, options.settings);

    FloatWavWriter output(pending.descriptor(), options.output, 2, input.sampleRate());
    render(effect, host, input, output, options);
    effect.close();
    output.finish();
    pending.commit();
    reportAutomationCounts(host);
    return 0;
}
