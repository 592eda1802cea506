// The source positions cross from the audio thread to the editor's: every
// set read must be one the engine produced whole (the buffer itself is
// tested with the display lines).
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/transit/Transit.h"
#include "tests/support/FakeHost.h"

namespace ort::transit {
namespace {

// A source orbiting the listener at radius 1 keeps (u - ½)² + (w - ½)² at
// ¼; an x of one block read with the y of another, a quarter turn apart,
// does not.
TEST(SourcePositionsAcrossThreads, AreNeverTorn) {
    test::FakeHost host;
    TransitVST effect(host.callback());
    effect.setParameter(kCircAmp, 1.0f);
    effect.setParameter(kCircFre, 1.0f);  // 100 Hz: a block of 64 turns the orbit by 52 degrees
    effect.setParameter(kXPos, 0.5f);
    effect.setParameter(kYPos, 0.5f);
    std::vector<float> in(64, 0.0f), left(64), right(64);
    float* inputs[1] = {in.data()};
    float* outputs[2] = {left.data(), right.data()};
    effect.processReplacing(inputs, outputs, 64);

    std::atomic<bool> done{false};
    std::thread audio([&] {
        for (int block = 0; block < 20000; ++block) effect.processReplacing(inputs, outputs, 64);
        done.store(true);
    });
    int reads = 0;
    int torn = 0;
    float previousChange = -1.0f;
    int changes = 0;
    while (!done.load()) {
        const auto positions = effect.sourcePositions();
        const double du = positions.sources[0].u - 0.5;
        const double dw = positions.sources[0].w - 0.5;
        torn += std::fabs(du * du + dw * dw - 0.25) > 1e-3;
        changes += positions.delayChange != previousChange;
        previousChange = positions.delayChange;
        ++reads;
    }
    audio.join();
    EXPECT_EQ(torn, 0);
    EXPECT_GT(reads, 100);
    EXPECT_GT(changes, 1);  // the reader did see the audio thread's new sets
}

}  // namespace
}  // namespace ort::transit
