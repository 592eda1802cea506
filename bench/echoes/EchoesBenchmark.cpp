// The shipped Echoes engine beside the plain per-sample reference, on every
// kernel path this processor runs, at the heaviest setting (128 taps, random
// re-draws, feedback and cross-mix on) and at a light one (2 taps), both
// builds. Each case runs in several short rounds, the cases interleaved, and
// keeps its fastest round, so load from other processes on the machine
// moves the ratios as little as possible. Ends with one line per build and
// setting: "Echoes stereo, 128 taps: 3.9x faster than the reference (AVX2)".
// Run by hand; never part of the test run.
#include "plugins/echoes/EchoEngine.h"
#include "plugins/echoes/EchoParameterMappings.h"
#include "bench/support/ReferenceRatio.h"
#include "tests/reference/echoes/ReferenceEchoEngine.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using ort::bench::kBlock;

template <typename Engine>
void configure(Engine& engine, bool heavy) {
    engine.setTapPairs(ort::echoes::tapPairsFor(heavy ? 1.0f : 0.0f));
    engine.setAmplitudeRatio(ort::echoes::distributionRatio(0.4f));
    engine.setPositionRatio(ort::echoes::distributionRatio(0.6f));
    engine.setTapSpan(0.0f, 0.5f);
    engine.setRandomScale(ort::echoes::randomScaleFor(0.3f));
    engine.setRedrawPeriod(ort::echoes::redrawPeriodSamples(0.2f));
    engine.setFeedback(0.5f);
    engine.setCrossMix(ort::echoes::crossMixFor(0.7f));
    engine.setGainTarget(ort::echoes::gainTargetFor(0.8f));
    engine.setWetDry(0.5f);
}

// One engine kind and build at a setting.
template <template <int> class Engine, int Channels>
void run(benchmark::State& state, bool heavy) {
    ort::Random random;
    Engine<Channels> engine(random);
    configure(engine, heavy);
    std::vector<float> in(kBlock);
    for (int i = 0; i < kBlock; ++i) in[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    // Every tap in its place first, as in use.
    ort::bench::timeBlocks(state, engine, in.data(), in.data(), 200);
}

template <int Channels>
ort::bench::Comparison comparison(const char* build, bool heavy) {
    return {std::string(build) + (heavy ? ", 128 taps" : ", 2 taps"),
            [heavy](benchmark::State& state) { run<ort::echoes::reference::EchoEngine, Channels>(state, heavy); },
            [heavy](benchmark::State& state) { run<ort::echoes::EchoEngine, Channels>(state, heavy); }};
}

}  // namespace

int main(int argc, char** argv) {
    return ort::bench::compareWithReference(argc, argv, "Echoes",
                                            {comparison<1>("mono", true), comparison<1>("mono", false),
                                             comparison<2>("stereo", true), comparison<2>("stereo", false)});
}
