// `ort-host save-chunk`: the plug-in's state bytes (current program, or the
// bank with --bank) after --program and --set, as `process --chunk` reads them.
#include "commands.h"
#include "effect_chunks.h"
#include "host_context.h"
#include "loaded_plugin.h"
#include "pending_file.h"

namespace {
constexpr double kSampleRate = 44100.0;
constexpr int kBlockSize = 512;
}  // namespace

int runSaveChunk(const Options& options) {
    PendingFile pending(options.output, options.overwrite);
    HostContext host(options.host, kSampleRate);
    CurrentHostContext currentHost(host);
    LoadedPlugin plugin(options.library);
    Effect& effect = plugin.effect();
    startEffect(effect, kSampleRate, kBlockSize);
    if (options.program) {
        selectProgram(effect, *options.program);
    }
    applySettings(effect, options.settings);

    const std::vector<char> bytes = takeChunk(effect, options.bank);
    effect.close();
    pending.writeAll(bytes.data(), bytes.size());
    pending.commit();
    reportAutomationCounts(host);
    return 0;
}
