// How many times faster than real time at 44.1 kHz one core renders each
// build with every part of the engine moving. Reported as the counter
// "x_realtime"; nothing here passes or fails.
#include "plugins/transit/MotionEngine.h"
#include "plugins/transit/ParameterMapping.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace ort::transit;

// The rate only turns rendered frames into seconds of audio, and it matches the 44100 that the
// glide and orbit settings below are computed for.
constexpr int kBlock = 512;
constexpr double kRealTimeRate = 44100.0;

template <int Channels>
void renderMovingSources(benchmark::State& state) {
    auto engine = std::make_unique<MotionEngine<Channels>>();
    // Every part runs: a wet share below 1, mid attenuation and delay depth, a gliding centre, and
    // an orbit of radius 0.6 with the sources offset in phase.
    engine->setWetShare(0.8f);
    engine->setVolumeGain(volumeGain(8.0f / 9.0f));
    engine->setAttenuationDepth(0.5f);
    engine->setDelayDepth(0.5f);
    engine->setCentreGlideCoefficient(centreGlideCoefficient(0.3f, 44100.0f));
    engine->setOrbitRadius(0.6f);
    engine->setOrbitPhaseIncrement(orbitPhaseIncrement(orbitFrequency(0.62f), 44100.0f));
    engine->setCentreX(0.4f);
    engine->setCentreY(0.6f);
    engine->setSeparation(0.5f);
    engine->setPhaseOffset(phaseOffsetSteps(0.25f));

    std::vector<float> left(kBlock), right(kBlock), outLeft(kBlock), outRight(kBlock);
    // The input is filled once, and the two channels get different frequencies so that the stereo
    // sources carry different signals.
    for (int i = 0; i < kBlock; ++i) {
        left[i] = 0.5f * std::sin(0.031f * static_cast<float>(i));
        right[i] = 0.5f * std::sin(0.047f * static_cast<float>(i));
    }
    const float* inputs[2] = {left.data(), right.data()};
    float* outputs[2] = {outLeft.data(), outRight.data()};

    for (auto _ : state) {
        engine->process(inputs, outputs, kBlock, false);
        // These calls keep the writes to the output buffers from being optimised away, so each
        // iteration really renders a block.
        benchmark::DoNotOptimize(outLeft.data());
        benchmark::DoNotOptimize(outRight.data());
        benchmark::ClobberMemory();
    }
    // kIsRate divides by the elapsed time, so, for example, 1000 iterations (about 11.6 s of
    // audio) rendered in 0.1 s report 116.
    const double audioSeconds = static_cast<double>(state.iterations()) * kBlock / kRealTimeRate;
    state.counters["x_realtime"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

void MonoBuild(benchmark::State& state) { renderMovingSources<1>(state); }
void StereoBuild(benchmark::State& state) { renderMovingSources<2>(state); }

BENCHMARK(MonoBuild);
BENCHMARK(StereoBuild);

}  // namespace

BENCHMARK_MAIN();
