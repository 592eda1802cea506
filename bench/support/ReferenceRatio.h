// The harness every engine benchmark shares: each setting runs the plain
// per-sample reference and the shipped engine on every kernel path this
// processor has, in short rounds with all cases interleaved, and keeps each
// case's fastest round, so that load from other processes moves the ratios
// as little as possible. Ends with one line per setting and path:
// "Echoes stereo, 128 taps: 3.9x faster than the reference (AVX2; ...)".
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/dsp/SimdPath.h"

namespace ort::bench {

// Frames per process call in every engine benchmark.
constexpr int kBlock = 512;

// Times an engine's process calls on the given two inputs after
// `warmupBlocks` calls that bring it to where it is in use.
template <class Engine>
void timeBlocks(benchmark::State& state, Engine& engine, const float* left, const float* right, int warmupBlocks) {
    std::vector<float> outLeft(kBlock), outRight(kBlock);
    const float* inputs[2] = {left, right};
    float* outputs[2] = {outLeft.data(), outRight.data()};
    for (int i = 0; i < warmupBlocks; ++i) engine.process(inputs, outputs, kBlock, false);
    for (auto _ : state) {
        engine.process(inputs, outputs, kBlock, false);
        benchmark::DoNotOptimize(outLeft.data());
        benchmark::DoNotOptimize(outRight.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}

// One setting of one build: how to time the reference and the shipped
// engine there. The kernel path is set before either runs.
struct Comparison {
    std::string setting;  // "stereo, 128 taps"
    std::function<void(benchmark::State&)> reference;
    std::function<void(benchmark::State&)> shipped;
};

inline const char* pathName(dsp::SimdPath path) { return path == dsp::SimdPath::kAvx2 ? "AVX2" : "SSE2"; }

// Keeps each case's fastest round (CPU time per frame).
class FastestRound : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> best;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double ns = run.GetAdjustedCPUTime() / kBlock;
            auto [it, fresh] = best.emplace(run.run_name.function_name, ns);
            if (!fresh && ns < it->second) it->second = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

inline int compareWithReference(int argc, char** argv, const char* engine, const std::vector<Comparison>& comparisons,
                                 int rounds = 15) {
    using dsp::SimdPath;
    std::vector<SimdPath> paths{SimdPath::kBaseline};
    if (dsp::simdPathAvailable(SimdPath::kAvx2)) paths.push_back(SimdPath::kAvx2);
    const SimdPath initial = dsp::simdPath();
    const auto caseName = [](const char* form, const Comparison& c) { return std::string(form) + "/" + c.setting; };

    for (int round = 0; round < rounds; ++round)
        for (const Comparison& c : comparisons) {
            benchmark::RegisterBenchmark(caseName("reference", c).c_str(), [&c](benchmark::State& state) {
                dsp::setSimdPath(SimdPath::kBaseline);
                c.reference(state);
            })->MinTime(0.1);
            for (SimdPath path : paths)
                benchmark::RegisterBenchmark(caseName(pathName(path), c).c_str(), [&c, path](benchmark::State& state) {
                    dsp::setSimdPath(path);
                    c.shipped(state);
                })->MinTime(0.1);
        }

    benchmark::Initialize(&argc, argv);
    FastestRound reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    dsp::setSimdPath(initial);

    std::printf("\nns per frame, fastest of %d rounds (CPU time):\n", rounds);
    for (const Comparison& c : comparisons) {
        const auto reference = reporter.best.find(caseName("reference", c));
        if (reference == reporter.best.end()) continue;
        for (SimdPath path : paths) {
            const auto shipped = reporter.best.find(caseName(pathName(path), c));
            if (shipped == reporter.best.end()) continue;
            std::printf("%s %s: %.2fx faster than the reference (%s; %.1f ns against %.1f ns)\n", engine,
                        c.setting.c_str(), reference->second / shipped->second, pathName(path), shipped->second,
                        reference->second);
        }
    }
    return 0;
}

}  // namespace ort::bench
