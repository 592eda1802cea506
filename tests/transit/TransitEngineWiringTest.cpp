// Parameter writes reaching the motion engine: gains, mix, the orbit at the
// host's sample rate, the source positions the editor draws.
#include <cmath>

#include "tests/transit/TransitFixture.h"

namespace ort::transit {
namespace {

TEST_F(MonoTransit, VolumeMixAndDepthsReachTheEngine) {
    set(kAmpVar, 0.0f);
    set(kMovVar, 0.0f);
    set(kVolume, parse(kVolume, "-6"));
    // Settled: all wet, no attenuation, one sample of delay, each ear half of 2·10^(-6/20).
    const auto [left, right] = runConstant(60000, 1.0f);
    EXPECT_NEAR(left, std::pow(10.0f, -6.0f / 20.0f), 1e-4);
    EXPECT_NEAR(right, left, 1e-6);
    EXPECT_GT(effect->getVu(), 0.5f);
    EXPECT_EQ(effect->getVu(), 0.0f);
}

TEST_F(MonoTransit, ASampleRateChangeRetunesTheRunningOrbit) {
    set(kCircAmp, 1.0f);
    set(kCircFre, 1.0f);  // 100 Hz: 9.29 table steps a sample at 44100 Hz
    effect->setSampleRate(22050.0f);  // 18.58 steps
    runConstant(1);
    const double expected = std::sin(2.0 * std::acos(-1.0) * 18.0 / 4096.0);
    EXPECT_NEAR(effect->motionEngine().sourcePosition(0).x, expected, 1e-6);
    effect->setSampleRate(std::nanf(""));  // ignored: the orbit keeps its speed
    runConstant(1);
    EXPECT_NEAR(effect->motionEngine().sourcePosition(0).x, std::sin(2.0 * std::acos(-1.0) * 37.0 / 4096.0), 1e-6);
}

TEST_F(StereoTransit, SourcePositionsOnTheEditorSquare) {
    set(kTime, 0.0f);                 // the fastest centre glide, 1 ms
    set(kXPos, parse(kXPos, "0.5"));  // centres at x = 0.5 ∓ 0.5
    set(kYPos, parse(kYPos, "-1"));
    runConstant(5000);
    const auto positions = effect->sourcePositions();
    EXPECT_NEAR(positions.sources[0].u, 0.5f, 1e-6);
    EXPECT_NEAR(positions.sources[1].u, 1.0f, 1e-6);
    EXPECT_NEAR(positions.sources[1].w, 1.0f, 1e-6);
    EXPECT_EQ(positions.delayChange, effect->motionEngine().delayChange());
    EXPECT_GT(positions.delayChange, 0.0f);  // the distance still glides outward
}

}  // namespace
}  // namespace ort::transit
