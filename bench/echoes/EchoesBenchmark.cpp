// The shipped Echoes engine beside the plain per-sample reference, on every
// kernel path this processor runs, at the heaviest setting (128 taps, random
// re-draws, feedback and cross-mix on) and at two light ones (2 taps, far
// apart or both within a sub-block), both builds. Each case runs in several
// short rounds, the cases interleaved, and keeps its fastest round, so load
// from other processes on the machine moves the ratios as little as
// possible. Ends with one line per build, setting and path:
// "Echoes stereo, 128 taps: 3.9x faster than the reference (AVX2; ...)".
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

// The heaviest setting, a light one with the last tap half a memory away,
// and a light one whose taps all lag less than a sub-block (frame by frame).
enum class Setting { kHeavy, kLight, kLightShort };

template <typename Engine>
void configure(Engine& engine, Setting setting) {
    engine.setTapPairs(ort::echoes::tapPairsFor(setting == Setting::kHeavy ? 1.0f : 0.0f));
    engine.setAmplitudeRatio(ort::echoes::distributionRatio(0.4f));
    engine.setPositionRatio(ort::echoes::distributionRatio(0.6f));
    engine.setTapSpan(0.0f, setting == Setting::kLightShort ? 0.0002f : 0.5f);
    engine.setRandomScale(ort::echoes::randomScaleFor(setting == Setting::kLightShort ? 0.0f : 0.3f));
    engine.setRedrawPeriod(ort::echoes::redrawPeriodSamples(0.2f));
    engine.setFeedback(0.5f);
    engine.setCrossMix(ort::echoes::crossMixFor(0.7f));
    engine.setGainTarget(ort::echoes::gainTargetFor(0.8f));
    engine.setWetDry(0.5f);
}

// One engine kind and build at a setting.
template <template <int> class Engine, int Channels>
void run(benchmark::State& state, Setting setting) {
    ort::Random random;
    Engine<Channels> engine(random);
    configure(engine, setting);
    std::vector<float> in(kBlock);
    for (int i = 0; i < kBlock; ++i) in[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    // Every tap in its place first, as in use.
    ort::bench::timeBlocks(state, engine, in.data(), in.data(), 200);
}

template <int Channels>
ort::bench::Comparison comparison(const char* build, Setting setting) {
    const char* const names[] = {", 128 taps", ", 2 taps", ", 2 short taps"};
    return {std::string(build) + names[static_cast<int>(setting)],
            [setting](benchmark::State& state) { run<ort::echoes::reference::EchoEngine, Channels>(state, setting); },
            [setting](benchmark::State& state) { run<ort::echoes::EchoEngine, Channels>(state, setting); }};
}

}  // namespace

int main(int argc, char** argv) {
    return ort::bench::compareWithReference(
        argc, argv, "Echoes",
        {comparison<1>("mono", Setting::kHeavy), comparison<1>("mono", Setting::kLight),
         comparison<1>("mono", Setting::kLightShort), comparison<2>("stereo", Setting::kHeavy),
         comparison<2>("stereo", Setting::kLight), comparison<2>("stereo", Setting::kLightShort)});
}
