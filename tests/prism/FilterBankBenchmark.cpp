// How many times faster than real time (44.1 kHz) one core runs the largest
// banks: 64 filters in the mono build, 128 in the stereo build.
#include <benchmark/benchmark.h>

#include <vector>

#include "plugins/prism/FilterBankEngine.h"

namespace {

constexpr int kFrames = 512;
constexpr double kSampleRate = 44100.0;

template <int Channels>
void largestBank(benchmark::State& state) {
    ort::Random random;
    ort::prism::FilterBankEngine<Channels> engine(random);
    engine.setLineCount(ort::prism::kMaxLines);
    engine.setPositions(0.0f, 1.0f);
    engine.setResonance(0.8f);
    engine.setRandomDepth(0.5f);
    engine.setRedrawChance(0.1f);
    engine.setMode(0.5f);
    engine.setGainTarget(1.0f);
    engine.setWetDry(0.7f);
    std::vector<float> in1(kFrames), in2(kFrames), out1(kFrames), out2(kFrames);
    ort::Random source;
    for (int i = 0; i < kFrames; ++i) {
        in1[i] = static_cast<float>(source.next()) / 16383.5f - 1.0f;
        in2[i] = static_cast<float>(source.next()) / 16383.5f - 1.0f;
    }
    const float* inputs[2] = {in1.data(), in2.data()};
    float* outputs[2] = {out1.data(), out2.data()};
    for (auto _ : state) {
        engine.process(inputs, outputs, kFrames, false);
        benchmark::DoNotOptimize(out1.data());
        benchmark::DoNotOptimize(out2.data());
        benchmark::ClobberMemory();
    }
    // Seconds of audio per second of processing.
    state.counters["x_realtime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrames / kSampleRate, benchmark::Counter::kIsRate);
}

BENCHMARK(largestBank<1>)->Name("Mono64Filters");
BENCHMARK(largestBank<2>)->Name("Stereo128Filters");

}  // namespace

BENCHMARK_MAIN();
