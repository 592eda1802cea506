// `ort-host save-preset`: the plug-in's current program as a preset file,
// written by the plug-in itself into a temporary file beside OUT, after
// --chunk, --program, --preset and --set.
#include "commands.h"
#include "effect_presets.h"
#include "host_context.h"
#include "loaded_plugin.h"
#include "pending_file.h"
#include "starting_state.h"

namespace {
constexpr double kSampleRate = 44100.0;
constexpr int kBlockSize = 512;
}  // namespace

int runSavePreset(const Options& options) {
    PendingFile pending(options.output, options.overwrite);
    StartingState state(options);
    HostContext host(options.host, kSampleRate);
    CurrentHostContext currentHost(host);
    LoadedPlugin plugin(options.library);
    Effect& effect = plugin.effect();
    startEffect(effect, kSampleRate, kBlockSize);
    state.apply(effect);

    savePresetFile(effect, pending.temporaryPath(), options.output);
    effect.close();
    pending.commit();
    reportAutomationCounts(host);
    return 0;
}
