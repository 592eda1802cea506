// The bank test effect loaded through its entry point only: the shared
// layer end to end across the VST 2 boundary, the clock driven through the
// private channel.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/vst2.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LoadedPlugin.h"

namespace ort::test {
namespace {

// Loaded passes the fake host's callback into the library, so every host call the loaded effect
// makes lands in the FakeHost.
struct Loaded : LoadedPlugin {
    Loaded(const char* path, FakeHost& host) : LoadedPlugin(path, host.callback()) {}
    // Runs `frames` frames of silence through the exported processReplacing; frames must stay at
    // or below 16, the size of these buffers, and block(0) runs the engine with no audio at all.
    void block(VstInt32 frames = 16) {
        float in[16] = {}, outL[16], outR[16];
        // Both input slots point at the one zeroed buffer, so the helper serves whichever build is
        // loaded.
        float* ins[2] = {in, in};
        float* outs[2] = {outL, outR};
        effect->processReplacing(effect, ins, outs, frames);
    }
};

TEST(LoadedBankEffect, DescriptorAndSharedAnswers) {
    FakeHost host;
    Loaded lib(ORT_BANK_TEST_STEREO, host);
    ASSERT_NE(lib.effect, nullptr);
    EXPECT_EQ(lib.effect->numPrograms, 5);
    EXPECT_EQ(lib.effect->numParams, 7);
    EXPECT_EQ(lib.effect->numInputs, 2);
    EXPECT_EQ(lib.call(effGetVendorVersion), 2);
    EXPECT_EQ(lib.call(ortOpIdentify), 42303209);
    VstPinProperties pin{};
    EXPECT_EQ(lib.call(effGetOutputProperties, 1, 0, &pin), 1);
    EXPECT_STREQ(pin.label, "My 2 Out");
    // Input pin 1 is refused with 0 even though this build reports two inputs.
    EXPECT_EQ(lib.call(effGetInputProperties, 1, 0, &pin), 0);
    char name[64] = {};
    EXPECT_EQ(lib.call(effGetProgramNameIndexed, 2, 0, name), 1);
    EXPECT_STREQ(name, "Init BankTestStereo");
}

// The morph follows the audio processed, whatever the library's clock does.
TEST(LoadedBankEffect, MorphRunsOnTheAudioProcessed) {
    FakeHost host;
    Loaded lib(ORT_BANK_TEST_MONO, host);
    ASSERT_NE(lib.effect, nullptr);
    ASSERT_EQ(lib.call(ortOpClockSetManual, 0, 100), 1);
    AEffect* e = lib.effect;
    // From here on only processed frames should move the morph: the clock is held, then jumped by
    // 5000 with no audio.
    e->setParameter(e, 2, 1.0f / 30.0f);  // one second
    e->setParameter(e, 0, 0.01f);         // preset 0: level 0, tone 1
    lib.call(ortOpClockAdvance, 0, 5000);
    // A zero-frame block after the clock jump shows that the elapsed clock time alone leaves the
    // position at 0.
    lib.block(0);
    EXPECT_EQ(lib.call(ortOpMorphPosition), 0);
    // 17640 frames are 0.4 of 44100: 1102 full blocks of 16 plus a last block of 8.
    for (int i = 0; i < 17640 / 16; ++i) lib.block();  // 400 ms
    lib.block(17640 % 16);
    // The private channel reports the position in millionths, so 400000 is 40 % of the way.
    EXPECT_NEAR(static_cast<double>(lib.call(ortOpMorphPosition)), 400000.0, 1.0);
    EXPECT_NEAR(e->getParameter(e, 5), 0.7f, 1e-6f);
    // 26460 frames are 0.6 of a second: 1653 blocks of 16 plus 12. Together with the first part
    // that is exactly 44100 frames, so the position lands on 1000000.
    for (int i = 0; i < 26460 / 16; ++i) lib.block();  // 600 ms
    lib.block(26460 % 16);
    EXPECT_EQ(lib.call(ortOpMorphPosition), 1000000);
    EXPECT_EQ(e->getParameter(e, 5), 1.0f);
    // Hands the clock back to the system so a later test does not start with a held clock.
    lib.call(ortOpClockSystem);
}

TEST(LoadedBankEffect, ChunksCrossTheBoundary) {
    FakeHost host;
    Loaded a(ORT_BANK_TEST_MONO, host);
    Loaded b(ORT_BANK_TEST_STEREO, host);
    ASSERT_TRUE(a.effect && b.effect);
    a.effect->setParameter(a.effect, 3, 0.3f);
    void* data = nullptr;
    // A nonzero index asks for the current program's chunk rather than the whole bank.
    const VstIntPtr size = a.call(effGetChunk, 1, 0, &data);
    ASSERT_EQ(size, 1832);
    // The bytes are copied out of the buffer that a returned before they are handed to b.
    std::vector<unsigned char> copy(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    EXPECT_EQ(b.call(effSetChunk, 1, size, copy.data()), 1);
    EXPECT_EQ(b.effect->getParameter(b.effect, 3), 0.3f);
    // A zero size, a size one byte short and a null pointer are each refused with 0.
    EXPECT_EQ(b.call(effSetChunk, 1, 0, copy.data()), 0);
    EXPECT_EQ(b.call(effSetChunk, 1, size - 1, copy.data()), 0);
    EXPECT_EQ(b.call(effSetChunk, 1, size, nullptr), 0);
    // Index 0 asks for the bank: five programs of 1832 bytes, 9160 in all.
    EXPECT_EQ(b.call(effGetChunk, 0, 0, &data), 5 * 1832);
}

}  // namespace
}  // namespace ort::test
