// How many times faster than real time (44.1 kHz) one core runs each build
// with all 128 taps in use, random deviation, feedback and cross-mix on.
// Reported as the counter "x_realtime"; run by hand, never as a test.
#include "plugins/echoes/EchoEngine.h"
#include "plugins/echoes/EchoParameterMappings.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

template <int Channels>
void echoEngineAt128Taps(benchmark::State& state) {
    constexpr int kBlock = 512;
    ort::Random random;
    ort::echoes::EchoEngine<Channels> engine(random);
    engine.setTapPairs(ort::echoes::tapPairsFor(1.0f));
    engine.setAmplitudeRatio(ort::echoes::distributionRatio(0.4f));
    engine.setPositionRatio(ort::echoes::distributionRatio(0.6f));
    engine.setTapSpan(0.0f, 0.5f);
    engine.setRandomScale(ort::echoes::randomScaleFor(0.3f));
    engine.setRedrawPeriod(ort::echoes::redrawPeriodSamples(0.2f));
    engine.setFeedback(0.5f);
    engine.setCrossMix(ort::echoes::crossMixFor(0.7f));
    engine.setGainTarget(ort::echoes::gainTargetFor(0.8f));
    engine.setWetDry(0.5f);

    std::vector<float> in(kBlock), left(kBlock), right(kBlock);
    for (int i = 0; i < kBlock; ++i) in[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    const float* inputs[2] = {in.data(), in.data()};
    float* outputs[2] = {left.data(), right.data()};
    // Let every tap reach its place first, as it would in use.
    for (int i = 0; i < 200; ++i) engine.process(inputs, outputs, kBlock, false);

    for (auto _ : state) {
        engine.process(inputs, outputs, kBlock, false);
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        benchmark::ClobberMemory();
    }
    // Seconds of audio per second of processing.
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBlock / 44100.0, benchmark::Counter::kIsRate);
}

BENCHMARK_TEMPLATE(echoEngineAt128Taps, 1)->Name("EchoEngine/mono/128taps");
BENCHMARK_TEMPLATE(echoEngineAt128Taps, 2)->Name("EchoEngine/stereo/128taps");

}  // namespace

BENCHMARK_MAIN();
