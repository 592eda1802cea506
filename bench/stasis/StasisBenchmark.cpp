// The shipped Stasis engine beside the plain per-sample reference, on every
// kernel path this processor runs, captured with the effect's default sound
// settings at the heaviest voice count (32) and at the lightest (2), and
// live (recording, no voices), both builds. Each case runs in several short
// rounds, the cases interleaved, and keeps its fastest round, so load from
// other processes on the machine moves the ratios as little as possible. Ends with one line per build and
// setting: "Stasis stereo, 32 voices: 1.7x faster than the reference (AVX2)".
// Run by hand; never part of the test run.
#include "plugins/stasis/StasisEngine.h"
#include "bench/support/ReferenceRatio.h"
#include "tests/reference/stasis/ReferenceStasisEngine.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using ort::bench::kBlock;

// A buffer fraction from milliseconds at 44.1 kHz.
float fraction(float ms) { return ms * 44100.0f / (static_cast<float>(ort::stasis::kBufferLength) * 1000.0f); }

// The effect's defaults: segment 10 to 1000 ms, 8 ms random boundaries,
// pitch 0, full wet, no stereo spread; a recorded sound, captured (voices
// = 0: live, 32 voices waiting).
template <typename Engine>
void configure(Engine& engine, int voices) {
    const bool live = voices == 0;
    if (live) voices = 32;
    std::vector<float> sound(ort::stasis::kBufferLength);
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < ort::stasis::kBufferLength; ++i)
            sound[i] = 0.5f * std::sin((0.02f + 0.01f * c) * static_cast<float>(i));
        engine.loadBuffer(c, sound.data());
    }
    engine.setSegment(fraction(10.0f), fraction(1000.0f));
    engine.setRandurRange(fraction(8.0f));
    engine.setPitch(48.00000001f / 72.00000001f, 0.0f, 0.0f);
    engine.setVoiceCount(voices);
    engine.newStarts();
    engine.newEnds();
    engine.newRates();
    engine.setSpread(0.0f);
    engine.setGainFactor(1.0f);
    engine.setWetDry(1.0f);
    engine.setCaptureState(60000, !live);
}

// One engine kind and build at a setting.
template <template <int> class Engine, int Channels>
void run(benchmark::State& state, int voices) {
    ort::Random random;
    auto engine = std::make_unique<Engine<Channels>>(random);
    configure(*engine, voices);
    std::vector<float> in(kBlock);
    for (int i = 0; i < kBlock; ++i) in[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    // Past the first fades, as in use.
    ort::bench::timeBlocks(state, *engine, in.data(), in.data(), 20);
}

template <int Channels>
ort::bench::Comparison comparison(const char* build, int voices) {
    return {std::string(build) + ", " + (voices == 0 ? std::string("live") : std::to_string(voices) + " voices"),
            [voices](benchmark::State& state) { run<ort::stasis::reference::StasisEngine, Channels>(state, voices); },
            [voices](benchmark::State& state) { run<ort::stasis::StasisEngine, Channels>(state, voices); }};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<ort::bench::Comparison> comparisons;
    for (int voices : {32, 2, 0}) {
        comparisons.push_back(comparison<1>("mono", voices));
        comparisons.push_back(comparison<2>("stereo", voices));
    }
    return ort::bench::compareWithReference(argc, argv, "Stasis", comparisons);
}
