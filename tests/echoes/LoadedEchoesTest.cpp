// Both Echoes libraries through their entry points only.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/vst2.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LoadedPlugin.h"

namespace ort::echoes {
namespace {

// Wraps the shared loader so each test opens a library through the fake host's callback and the
// "main" entry point.
struct Loaded : test::LoadedPlugin {
    Loaded(const char* path, test::FakeHost& host) : LoadedPlugin(path, host.callback(), "main") {}
};

TEST(LoadedEchoes, DescriptorsOfBothBuilds) {
    test::FakeHost host;
    // Both builds are loaded side by side in one host, so their descriptors can be compared
    // directly.
    Loaded mono(ORT_ECHOES_MONO, host), stereo(ORT_ECHOES_STEREO, host);
    ASSERT_TRUE(mono.effect && stereo.effect);
    EXPECT_EQ(mono.effect->uniqueID, vstFourCC('O', 'k', 'y', '1'));
    EXPECT_EQ(stereo.effect->uniqueID, vstFourCC('O', 'k', 'y', '2'));
    EXPECT_EQ(mono.effect->numInputs, 1);
    EXPECT_EQ(stereo.effect->numInputs, 2);
    EXPECT_EQ(stereo.effect->numOutputs, 2);
    // The parameter and program counts are checked on the mono build only.
    EXPECT_EQ(mono.effect->numParams, 17);
    EXPECT_EQ(mono.effect->numPrograms, 5);
    // The one mono build that does not announce mono use. The Linux
    // libraries carry their editor.
    EXPECT_EQ(mono.effect->flags, effFlagsHasEditor | effFlagsProgramChunks | effFlagsHasVu | effFlagsCanReplacing);
    EXPECT_EQ(stereo.effect->flags, effFlagsHasEditor | effFlagsProgramChunks | effFlagsHasVu | effFlagsCanReplacing);
    for (Loaded* lib : {&mono, &stereo}) {
        ERect* rect = nullptr;
        // The editor rect comes back through the pointer argument; both builds must give the same
        // 503 by 271 area anchored at zero.
        EXPECT_EQ(lib->call(effEditGetRect, 0, 0, &rect), 1);
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->top, 0);
        EXPECT_EQ(rect->left, 0);
        EXPECT_EQ(rect->bottom, 271);
        EXPECT_EQ(rect->right, 503);
    }
    // One buffer serves every text query, so each check relies on the call writing a terminated
    // string over the last answer.
    char text[64] = {};
    stereo.call(effGetProductString, 0, 0, text);
    EXPECT_STREQ(text, "ORT Echoes Stereo");
    stereo.call(effGetEffectName, 0, 0, text);
    EXPECT_STREQ(text, "Echoes");
    mono.call(effGetProductString, 0, 0, text);
    EXPECT_STREQ(text, "ORT Echoes");
    mono.call(effGetProgramName, 0, 0, text);
    EXPECT_STREQ(text, "Init Echo");
}

TEST(LoadedEchoes, AnImpulseComesBackAtTheTapTimes) {
    test::FakeHost host;
    Loaded lib(ORT_ECHOES_MONO, host);
    ASSERT_NE(lib.effect, nullptr);
    AEffect* e = lib.effect;
    // The effect is switched on before any processing.
    lib.call(effMainsChanged, 0, 1);
    e->setParameter(e, 9, 0.0f);   // two taps: one left, one right
    // 0.05 of the 262144-sample memory is 13107.2, cut to 13107; the second tap at 0.1 gives
    // 26214.
    e->setParameter(e, 5, 0.05f);  // 13107 samples
    e->setParameter(e, 6, 0.05f);  // the second at 26214
    std::vector<float> in(1024, 0.0f), left(1024), right(1024);
    float* ins[1] = {in.data()};
    float* outs[2] = {left.data(), right.data()};
    // Let the taps settle on their times and the glides arrive.
    for (int block = 0; block < 100; ++block) e->processReplacing(e, ins, outs, 1024);
    // The impulse sits on the first sample of the first recorded block, so an index into the heard
    // vectors is its delay in samples.
    in[0] = 1.0f;
    std::vector<float> heardLeft, heardRight;
    for (int block = 0; block < 30; ++block) {
        e->processReplacing(e, ins, outs, 1024);
        // Cleared after the first block so only one impulse is ever fed in.
        in[0] = 0.0f;
        heardLeft.insert(heardLeft.end(), left.begin(), left.end());
        heardRight.insert(heardRight.end(), right.begin(), right.end());
    }
    EXPECT_NEAR(heardLeft[13107], 1.0f, 1e-3f);
    EXPECT_NEAR(heardRight[26214], 1.0f, 1e-3f);
    // Each tap sounds on one side only, and nothing arrives a sample early.
    EXPECT_NEAR(heardLeft[26214], 0.0f, 1e-6f);
    EXPECT_NEAR(heardLeft[13106], 0.0f, 1e-6f);
}

// Every kernel path the processor has, forced through the library's private
// opcode, at 128 taps with feedback and re-draws: all give the same bits.
TEST(LoadedEchoes, EveryKernelPathGivesTheSameBits) {
    // One host serves every load of both libraries.
    test::FakeHost host;
    for (const char* path : {ORT_ECHOES_MONO, ORT_ECHOES_STEREO}) {
        std::vector<std::vector<float>> renders;
        for (VstIntPtr simd : {0, 1}) {
            Loaded lib(path, host);
            ASSERT_NE(lib.effect, nullptr) << path;
            // Asking with -1 reads the current path without changing it, so it can be restored at
            // the end.
            const VstIntPtr initial = lib.call(ortOpSimdPath, 0, -1);
            // The call answers with the path it actually took; a mismatch means the machine lacks
            // that path, and the render is skipped.
            if (lib.call(ortOpSimdPath, 0, simd) != simd) continue;  // no AVX2 here
            // Called before every render so the random re-draws can match from one load to the
            // next.
            lib.call(ortOpRandomReset, 0, 0);
            AEffect* e = lib.effect;
            lib.call(effMainsChanged, 0, 1);
            const std::pair<int, float> settings[] = {{9, 1.0f}, {5, 0.0f}, {6, 0.02f}, {12, 0.5f}, {13, 0.3f},
                                                      {14, 0.8f}, {15, 0.3f}, {3, 0.6f}};
            for (auto [index, value] : settings) e->setParameter(e, index, value);
            std::vector<float> in(512), outL(512), outR(512), all;
            // Both input pointers share one buffer; the mono build reads only the first.
            float* ins[2] = {in.data(), in.data()};
            float* outs[2] = {outL.data(), outR.data()};
            float energy = 0.0f;
            for (int block = 0; block < 100; ++block) {
                for (int i = 0; i < 512; ++i) in[i] = 0.5f * std::sin(0.05f * static_cast<float>(block * 512 + i));
                e->processReplacing(e, ins, outs, 512);
                // The energy check keeps a silent render from passing the equality test trivially.
                for (float x : outL) energy += x * x;
                all.insert(all.end(), outL.begin(), outL.end());
                all.insert(all.end(), outR.begin(), outR.end());
            }
            EXPECT_GT(energy, 1.0f) << path;
            renders.push_back(all);
            // Restores the path that was found at the start, so the next load begins from it.
            lib.call(ortOpSimdPath, 0, initial);
        }
        // At least one path has to render.
        ASSERT_FALSE(renders.empty());
        // Whole vectors are compared with ==, so every sample must match exactly.
        for (const auto& render : renders) EXPECT_TRUE(render == renders.front()) << path;
    }
}

}  // namespace
}  // namespace ort::echoes
