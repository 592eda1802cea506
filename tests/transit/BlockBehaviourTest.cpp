// What holds block by block in both builds: the two processing variants,
// in-place buffers, suspend and reset, and the delay change the editor reads.
#include "tests/transit/EngineRig.h"

namespace ort::transit::test {
namespace {

template <typename Build>
class BlockBehaviour : public ::testing::Test {
protected:
    static constexpr int kChannels = Build::value;
    EngineRig<kChannels> a, b;
};
TYPED_TEST_SUITE(BlockBehaviour, Builds);

TYPED_TEST(BlockBehaviour, AccumulatingAddsWhatReplacingWritesAndBuffersMayBeShared) {
    this->a.setMoving();
    this->b.setMoving();
    std::vector<float> left = tone(3000, 0.06f), right = tone(3000, 0.09f);
    const Stereo added = this->a.run(left, right, true, {std::vector<float>(3000, 0.25f), std::vector<float>(3000, -1.0f)});
    // In place: the inputs are the output buffers.
    const float* inputs[2] = {left.data(), TestFixture::kChannels == 2 ? right.data() : left.data()};
    float* outputs[2] = {left.data(), right.data()};
    this->b.engine().process(inputs, outputs, 3000, false);
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(added.left[i], 0.25f + left[i]) << i;
        ASSERT_EQ(added.right[i], -1.0f + right[i]) << i;
    }
}

TYPED_TEST(BlockBehaviour, SuspendSilencesOnlyTheLinesAndResetRestoresCreation) {
    this->a.setMoving();
    this->b.setMoving();
    this->a.run(tone(5000, 0.03f));
    this->b.run(tone(5000, 0.03f));
    this->a.engine().suspend();
    const Stereo quiet = this->a.run(silence(16384));
    this->b.run(silence(16384));  // by now b's lines hold what a's hold
    for (float v : quiet.left) ASSERT_LT(std::fabs(v), 1e-9f);
    EXPECT_EQ(this->a.run(tone(4000, 0.12f)).right, this->b.run(tone(4000, 0.12f)).right);

    EngineRig<TestFixture::kChannels> fresh;
    fresh.setMoving();
    this->a.engine().reset();
    EXPECT_EQ(this->a.engine().takePeak(), 0.0f);
    EXPECT_EQ(this->a.run(tone(4000, 0.12f)).left, fresh.run(tone(4000, 0.12f)).left);
    EXPECT_EQ(this->a.engine().delayChange(), fresh.engine().delayChange());
}

TYPED_TEST(BlockBehaviour, DelayChangeFollowsTheLastSourcesLastSample) {
    constexpr bool stereo = TestFixture::kChannels == 2;
    EngineRig<TestFixture::kChannels>& rig = this->a;
    // Mono: the source far off at (1, 1). Stereo: the left source at (−1, 0)
    // and the right one, whose delay is the one reported, on the listener.
    if constexpr (stereo) rig.placeStill(0.25f, 0.5f, 0.5f);
    else rig.placeStill(1.0f, 1.0f);
    rig.engine().setDelayDepth(1.0f);
    rig.run(silence(500));
    const float first = rig.engine().lastDelay();
    EXPECT_EQ(rig.engine().delayChange(), (first - 0.0f) / 16384.0f);
    rig.run(silence(300));
    const float second = rig.engine().lastDelay();
    EXPECT_EQ(rig.engine().delayChange(), (second - first) / 16384.0f);
    EXPECT_EQ(second == 1.0f, stereo);
    EXPECT_EQ(second > first, !stereo);
    rig.run({});  // an empty block changes nothing
    EXPECT_EQ(rig.engine().delayChange(), (second - first) / 16384.0f);
}

}  // namespace
}  // namespace ort::transit::test
