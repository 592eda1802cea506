// `ort-host bench`: how many times faster than real time the plug-in's
// processReplacing runs on one core, over --seconds of the demo (repeated)
// or of silence. Only the process calls are timed, on the process's CPU
// clock; each run starts from effMainsChanged(1), and the summary reports
// the best run, the one least disturbed by the rest of the machine.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_inputs.h"
#include "block_renderer.h"
#include "commands.h"
#include "cpu_clock.h"
#include "host_context.h"
#include "loaded_plugin.h"
#include "tool_error.h"

namespace {

constexpr double kBenchSeconds = 20.0;
// CPU clocks tick in nanoseconds; a run can never take less than one.
constexpr double kShortestRun = 1e-9;

// The effect's name, else its product, else the library's file name.
std::string shownName(Effect& effect, const std::string& library) {
    for (const VstInt32 opcode : {effGetEffectName, effGetProductString}) {
        const std::string text = effect.text(opcode);
        if (!text.empty()) {
            return text;
        }
    }
    return library.substr(library.find_last_of('/') + 1);
}

std::string speedText(double audioSeconds, double cpuSeconds) {
    char text[128];
    std::snprintf(text, sizeof text, "%.1fx real time (%g s in %.3g s)", audioSeconds / cpuSeconds, audioSeconds,
                  cpuSeconds);
    return text;
}

class BenchOutputs {
public:
    BenchOutputs(int count, int blockSize)
        : channels_(static_cast<std::size_t>(count), std::vector<float>(static_cast<std::size_t>(blockSize))) {
        for (auto& channel : channels_) {
            pointers_.push_back(channel.data());
        }
    }
    float** pointers() { return pointers_.data(); }

private:
    std::vector<std::vector<float>> channels_;
    std::vector<float*> pointers_;
};

// One run of `total` frames; returns the CPU seconds of its process calls.
double timedRun(Effect& effect, HostContext& host, BenchInputs& inputs, BenchOutputs& outputs, std::int64_t total,
                int block) {
    inputs.refill();
    effect.resume();
    const double start = processCpuSeconds();
    for (std::int64_t position = 0; position < total; position += block) {
        host.setSamplePosition(static_cast<double>(position));
        const auto frames = static_cast<int>(std::min<std::int64_t>(block, total - position));
        effect.processReplacing(inputs.at(position), outputs.pointers(), frames);
    }
    const double seconds = processCpuSeconds() - start;
    effect.suspend();
    return std::max(seconds, kShortestRun);
}

}  // namespace

int runBench(const Options& options) {
    const int rate = options.rate.value_or(kDefaultRate);
    const int block = options.blockSize;
    const std::int64_t total = std::max<std::int64_t>(1, std::llround(options.seconds.value_or(kBenchSeconds) * rate));
    const double audioSeconds = static_cast<double>(total) / rate;

    HostContext host(options.host, rate);
    CurrentHostContext currentHost(host);
    LoadedPlugin plugin(options.library);
    Effect& effect = plugin.effect();
    if (effect.descriptor().processReplacing == nullptr) {
        throw ToolError("the plug-in has no processReplacing call to measure");
    }
    requireUsableLayout(effect.descriptor(), 1, false);
    startEffect(effect, rate, block);
    if (options.program) {
        selectProgram(effect, *options.program);
    }
    applySettings(effect, options.settings);
    const std::string name = shownName(effect, options.library);

    BenchInputs inputs(effect.descriptor().numInputs, rate, block, options.benchSilence);
    BenchOutputs outputs(effect.descriptor().numOutputs, block);
    double best = 0.0;
    for (int run = 1; run <= options.benchRuns; ++run) {
        const double seconds = timedRun(effect, host, inputs, outputs, total, block);
        best = run == 1 ? seconds : std::min(best, seconds);
        std::printf("ort-host bench: run %d of %d: %s\n", run, options.benchRuns,
                    speedText(audioSeconds, seconds).c_str());
    }
    std::printf("ort-host bench: %s %d Hz block %d: %s\n", name.c_str(), rate, block,
                speedText(audioSeconds, best).c_str());
    effect.close();
    reportAutomationCounts(host);
    return 0;
}
