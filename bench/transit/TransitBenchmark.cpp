// The shipped Transit engine beside the plain per-sample reference, on every
// kernel path this processor runs, with every part of the engine moving
// (orbit, centre glide, full delay and attenuation depth) and with still
// sources (the effect's defaults), both builds. Each case runs in several
// short rounds, the cases interleaved, and keeps its fastest round, so load
// from other processes on the machine moves the ratios as little as
// possible. Ends with one line per build and setting: "Transit stereo,
// moving: 1.3x faster than the reference (AVX2)". Run by hand; never part of
// the test run.
#include "plugins/transit/MotionEngine.h"
#include "plugins/transit/ParameterMapping.h"
#include "bench/support/ReferenceRatio.h"
#include "tests/reference/transit/ReferenceMotionEngine.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using ort::bench::kBlock;

template <typename Engine>
void configure(Engine& engine, bool moving) {
    using namespace ort::transit;
    engine.setWetShare(1.0f);
    engine.setVolumeGain(volumeGain(8.0f / 9.0f));
    engine.setAttenuationDepth(moving ? 1.0f : 0.5f);
    engine.setDelayDepth(moving ? 1.0f : 0.5f);
    engine.setCentreGlideCoefficient(centreGlideCoefficient(0.1f, 44100.0f));
    engine.setOrbitRadius(moving ? 1.0f : 0.0f);
    engine.setOrbitPhaseIncrement(orbitPhaseIncrement(orbitFrequency(moving ? 0.7f : 0.5f), 44100.0f));
    engine.setCentreX(0.5f);
    engine.setCentreY(0.5f);
    engine.setSeparation(0.5f);
    engine.setPhaseOffset(phaseOffsetSteps(moving ? 0.25f : 0.5f));
}

// One engine kind and build at a setting.
template <template <int> class Engine, int Channels>
void run(benchmark::State& state, bool moving) {
    auto engine = std::make_unique<Engine<Channels>>();
    configure(*engine, moving);
    std::vector<float> left(kBlock), right(kBlock);
    for (int i = 0; i < kBlock; ++i) {
        left[i] = 0.5f * std::sin(0.031f * static_cast<float>(i));
        right[i] = 0.5f * std::sin(0.047f * static_cast<float>(i));
    }
    // Glides settled where they settle, as in use.
    ort::bench::timeBlocks(state, *engine, left.data(), right.data(), 400);
}

template <int Channels>
ort::bench::Comparison comparison(const char* build, bool moving) {
    return {std::string(build) + (moving ? ", moving" : ", still"),
            [moving](benchmark::State& state) { run<ort::transit::reference::MotionEngine, Channels>(state, moving); },
            [moving](benchmark::State& state) { run<ort::transit::MotionEngine, Channels>(state, moving); }};
}

}  // namespace

int main(int argc, char** argv) {
    return ort::bench::compareWithReference(argc, argv, "Transit",
                                            {comparison<1>("mono", true), comparison<1>("mono", false),
                                             comparison<2>("stereo", true), comparison<2>("stereo", false)});
}
