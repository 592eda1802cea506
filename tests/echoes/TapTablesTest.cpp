// The position table at the far end of its range.
#include "plugins/echoes/TapTables.h"

#include <gtest/gtest.h>

namespace ort::echoes {
namespace {

// Doubling gaps over 128 taps sum to 2^128, past the float range: the table
// must still run from 0 to 1, each tap twice as far from the first as the
// one before it.
TEST(TapTables, SteepestSpacingAtMostTapsStaysInRange) {
    TapFloats positions{};
    TapTimes times{};
    buildPositions(2.0f, kMaxTaps, positions);
    computeTargetTimes(0.0f, 1.0f, positions, kMaxTaps, times);
    EXPECT_EQ(positions[0], 0.0f);
    EXPECT_EQ(positions[127], 1.0f);
    EXPECT_EQ(positions[126], 0.5f);
    EXPECT_EQ(positions[125], 0.25f);
    EXPECT_EQ(times[127], 262144);
    EXPECT_EQ(times[126], 131072);
    EXPECT_EQ(times[112], 8);
    EXPECT_EQ(times[109], 1);
    for (int i = 1; i < kMaxTaps; ++i) EXPECT_LE(times[i - 1], times[i]) << i;
}

}  // namespace
}  // namespace ort::echoes
