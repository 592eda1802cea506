// Both Stasis libraries through their entry points only.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "host/vst2.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LoadedPlugin.h"

namespace ort::stasis {
namespace {

// Through `main`, the name older hosts look for.
struct Loaded : test::LoadedPlugin {
    // The fake host's callback receives every call the library makes to its host.
    Loaded(const char* path, test::FakeHost& host) : LoadedPlugin(path, host.callback(), "main") {}
};

TEST(LoadedStasis, DescriptorsOfBothBuilds) {
    test::FakeHost host;
    Loaded mono(ORT_STASIS_MONO, host), stereo(ORT_STASIS_STEREO, host);
    ASSERT_TRUE(mono.effect && stereo.effect);
    // Each build has its own four-character ID.
    EXPECT_EQ(mono.effect->uniqueID, vstFourCC('O', 'k', 'x', '1'));
    EXPECT_EQ(stereo.effect->uniqueID, vstFourCC('O', 'k', 'x', '2'));
    EXPECT_EQ(mono.effect->numInputs, 1);
    EXPECT_EQ(stereo.effect->numInputs, 2);
    EXPECT_EQ(mono.effect->numParams, 19);
    EXPECT_EQ(mono.effect->numPrograms, 5);
    // The Linux libraries carry their editor.
    EXPECT_EQ(mono.effect->flags,
              effFlagsHasEditor | effFlagsProgramChunks | effFlagsHasVu | effFlagsCanMono | effFlagsCanReplacing);
    // Unlike the mono build, the stereo build omits effFlagsCanMono.
    EXPECT_EQ(stereo.effect->flags, effFlagsHasEditor | effFlagsProgramChunks | effFlagsHasVu | effFlagsCanReplacing);
    for (Loaded* lib : {&mono, &stereo}) {
        ERect* rect = nullptr;
        // The call answers 1 and points `rect` at the library's own 502×272 rectangle.
        EXPECT_EQ(lib->call(effEditGetRect, 0, 0, &rect), 1);
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->top, 0);
        EXPECT_EQ(rect->left, 0);
        EXPECT_EQ(rect->bottom, 272);
        EXPECT_EQ(rect->right, 502);
    }
    char text[64] = {};
    stereo.call(effGetProductString, 0, 0, text);
    EXPECT_STREQ(text, "ORT Stasis Stereo");
    mono.call(effGetEffectName, 0, 0, text);
    EXPECT_STREQ(text, "Stasis");
}

TEST(LoadedStasis, CapturesAndReplaysThroughTheDescriptor) {
    test::FakeHost host;
    Loaded lib(ORT_STASIS_STEREO, host);
    ASSERT_NE(lib.effect, nullptr);
    AEffect* e = lib.effect;
    // Sets the rate and resumes before any processing.
    lib.call(effSetSampleRate, 0, 0, nullptr, 44100.0f);
    lib.call(effMainsChanged, 0, 1);
    std::vector<float> in(512), outL(512), outR(512);
    // Both inputs share one buffer, so the stereo engine records identical sides.
    float* ins[2] = {in.data(), in.data()};
    float* outs[2] = {outL.data(), outR.data()};
    // This records 300 × 512 = 153600 samples of a sine at half scale.
    for (int block = 0; block < 300; ++block) {
        for (int i = 0; i < 512; ++i) in[i] = 0.5f * std::sin(0.05f * static_cast<float>(block * 512 + i));
        e->processReplacing(e, ins, outs, 512);
    }
    // Parameter 15 switches capture on.
    e->setParameter(e, 15, 1.0f);
    std::fill(in.begin(), in.end(), 0.0f);
    float energy = 0.0f;
    // Over 20 silent blocks, 10240 left samples are summed; only replayed sound can exceed the
    // threshold.
    for (int block = 0; block < 20; ++block) {
        e->processReplacing(e, ins, outs, 512);
        for (float x : outL) energy += x * x;
    }
    // Silence goes in, the captured sound comes out.
    EXPECT_GT(energy, 1.0f);
    EXPECT_EQ(e->getParameter(e, 15), 1.0f);
    // A positive meter reading shows that the replayed wet signal reached the peak meter.
    EXPECT_GT(lib.call(effGetVu), 0);
}

TEST(LoadedStasis, ChunksRoundTripBetweenInstances) {
    test::FakeHost host;
    Loaded a(ORT_STASIS_MONO, host), b(ORT_STASIS_MONO, host);
    ASSERT_TRUE(a.effect && b.effect);
    a.effect->setParameter(a.effect, 9, 0.8f);
    void* data = nullptr;
    const VstIntPtr size = a.call(effGetChunk, 0, 0, &data);
    // A mono chunk is exactly 28900 bytes.
    ASSERT_EQ(size, 28900);
    // The copy keeps `b` from reading memory that `a` owns.
    std::vector<unsigned char> copy(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    EXPECT_EQ(b.call(effSetChunk, 0, size, copy.data()), 1);
    // The stored value must come back bit-exact.
    EXPECT_EQ(b.effect->getParameter(b.effect, 9), 0.8f);
}

}  // namespace
}  // namespace ort::stasis
