// The state changes hands between threads: a parameter write that finds it
// held elsewhere waits for the holder instead of waiting itself, and while
// the host has resumed the effect the engine takes its updates at the start
// of the audio thread's next block, never from another thread.
#include <thread>

#include "tests/core/BankFixture.h"

namespace ort::test {
namespace {

class StateHandover : public BankFixture {
protected:
    // The engine's level, as the next block of ones plays it.
    float playedLevel() {
        std::vector<float> in(16, 1.0f), left(16), right(16);
        float* inputs[1] = {in.data()};
        float* outputs[2] = {left.data(), right.data()};
        effect->processReplacing(inputs, outputs, 16);
        return left[0] / 2.0f;
    }
    // Holds the state on another thread until `release` is called.
    void holdElsewhere() {
        holder = std::thread([this] {
            StateHold hold(effect->stateLock());
            held.store(true);
            while (!releaseNow.load()) std::this_thread::yield();
        });
        while (!held.load()) std::this_thread::yield();
    }
    void release() {
        releaseNow.store(true);
        holder.join();
    }
    VstIntPtr dispatch(VstInt32 opcode) {
        AEffect* a = effect->getAeffect();
        return a->dispatcher(a, opcode, 0, 0, nullptr, 0.0f);
    }

    std::thread holder;
    std::atomic<bool> held{false}, releaseNow{false};
};

TEST_F(StateHandover, AWriteThatFindsTheStateHeldWaitsForTheNextHolder) {
    ASSERT_EQ(playedLevel(), 0.5f);
    holdElsewhere();
    effect->setParameter(Layout::kLevel, 0.75f);
    effect->setParameter(Layout::kTone, 0.25f);
    EXPECT_EQ(level(), 0.5f);
    // The audio thread does not wait either: the block plays on as it was.
    EXPECT_EQ(playedLevel(), 0.5f);
    release();
    // The next holder (any dispatcher call) takes both writes.
    dispatch(effGetProgram);
    EXPECT_EQ(level(), 0.75f);
    EXPECT_EQ(tone(), 0.25f);
    EXPECT_EQ(playedLevel(), 0.75f);
}

TEST_F(StateHandover, AResumedEngineFollowsAtTheNextBlockOnly) {
    AEffect* a = effect->getAeffect();
    a->dispatcher(a, effMainsChanged, 0, 1, nullptr, 0.0f);
    effect->setParameter(Layout::kLevel, 0.25f);
    EXPECT_EQ(level(), 0.25f);  // the host reads its value back at once
    EXPECT_EQ(playedLevel(), 0.25f);
    // A block that finds the state held keeps the engine as it stands.
    effect->setParameter(Layout::kLevel, 1.0f);
    holdElsewhere();
    EXPECT_EQ(playedLevel(), 0.25f);
    release();
    EXPECT_EQ(playedLevel(), 1.0f);
}

}  // namespace
}  // namespace ort::test
