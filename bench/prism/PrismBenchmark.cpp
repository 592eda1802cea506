// The shipped Prism filter bank beside the plain per-sample reference, on
// every kernel path this processor runs, at the heaviest setting (64 lines:
// 64 filters mono, 128 stereo; resonance, random detuning and band-pass on)
// and at the lightest (2 lines), both builds. Each case runs in several
// short rounds, the cases interleaved, and keeps its fastest round, so load
// from other processes on the machine moves the ratios as little as
// possible. Ends with one line per build and setting:
// "Prism stereo, 64 lines: 4.1x faster than the reference (AVX2; ...)".
// Run by hand; never part of the test run.
#include "plugins/prism/FilterBankEngine.h"
#include "bench/support/ReferenceRatio.h"
#include "tests/reference/prism/FilterBankEngine.h"

#include <string>
#include <vector>

namespace {

using ort::bench::kBlock;

template <typename Engine>
void configure(Engine& engine, int lines) {
    engine.setLineCount(lines);
    engine.setPositions(0.0f, 1.0f);
    engine.setResonance(0.8f);
    engine.setRandomDepth(0.5f);
    engine.setRedrawChance(0.1f);
    engine.setMode(0.5f);
    engine.setCrossMix(0.2f);
    engine.setGainTarget(1.0f);
    engine.setWetDry(0.7f);
}

// One engine form and build at a line count.
template <template <int> class Engine, int Channels>
void run(benchmark::State& state, int lines) {
    ort::Random random;
    Engine<Channels> engine(random);
    configure(engine, lines);
    std::vector<float> in1(kBlock), in2(kBlock);
    ort::Random source;
    for (int i = 0; i < kBlock; ++i) {
        in1[i] = static_cast<float>(source.next()) / 16383.5f - 1.0f;
        in2[i] = static_cast<float>(source.next()) / 16383.5f - 1.0f;
    }
    // The glides at their targets first, as in use.
    ort::bench::timeBlocks(state, engine, in1.data(), in2.data(), 200);
}

template <int Channels>
ort::bench::Comparison comparison(const char* build, int lines) {
    return {std::string(build) + ", " + std::to_string(lines) + " lines (" + std::to_string(lines * Channels) +
                " filters)",
            [lines](benchmark::State& state) { run<ort::prism::reference::FilterBankEngine, Channels>(state, lines); },
            [lines](benchmark::State& state) { run<ort::prism::FilterBankEngine, Channels>(state, lines); }};
}

}  // namespace

int main(int argc, char** argv) {
    return ort::bench::compareWithReference(argc, argv, "Prism",
                                            {comparison<1>("mono", 64), comparison<1>("mono", 2),
                                             comparison<2>("stereo", 64), comparison<2>("stereo", 2)});
}
