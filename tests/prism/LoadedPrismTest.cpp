// Both Prism libraries through their entry points only, as a host loads
// them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "host/vst2.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LoadedPlugin.h"

namespace ort::prism {
namespace {

// Through `main`, the name older hosts look for.
struct Loaded : test::LoadedPlugin {
    // Resolves the entry point by the symbol "main" and passes the fake host's callback to it.
    Loaded(const char* path, test::FakeHost& host) : LoadedPlugin(path, host.callback(), "main") {}
};

TEST(LoadedPrism, DescriptorsAndNamesOfBothBuilds) {
    test::FakeHost host;
    // Both libraries are loaded side by side and answer the same host.
    Loaded mono(ORT_PRISM_MONO, host), stereo(ORT_PRISM_STEREO, host);
    ASSERT_TRUE(mono.effect && stereo.effect);
    // The two identifiers differ only in their last character.
    EXPECT_EQ(mono.effect->uniqueID, vstFourCC('O', 'k', 'z', '1'));
    EXPECT_EQ(stereo.effect->uniqueID, vstFourCC('O', 'k', 'z', '2'));
    EXPECT_EQ(mono.effect->numInputs, 1);
    EXPECT_EQ(stereo.effect->numInputs, 2);
    EXPECT_EQ(stereo.effect->numOutputs, 2);
    EXPECT_EQ(mono.effect->numParams, 17);
    EXPECT_EQ(mono.effect->numPrograms, 5);
    // The Linux libraries carry their editor.
    EXPECT_EQ(mono.effect->flags,
              effFlagsHasEditor | effFlagsProgramChunks | effFlagsHasVu | effFlagsCanMono | effFlagsCanReplacing);
    // Unlike the mono build, the stereo build does not set `effFlagsCanMono`.
    EXPECT_EQ(stereo.effect->flags, effFlagsHasEditor | effFlagsProgramChunks | effFlagsHasVu | effFlagsCanReplacing);
    for (Loaded* lib : {&mono, &stereo}) {
        ERect* rect = nullptr;
        // Both builds report the same 504 × 272 rectangle at the origin.
        EXPECT_EQ(lib->call(effEditGetRect, 0, 0, &rect), 1);
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->top, 0);
        EXPECT_EQ(rect->left, 0);
        EXPECT_EQ(rect->bottom, 272);
        EXPECT_EQ(rect->right, 504);
    }
    // One buffer, zeroed once, is reused by every text query below; each `EXPECT_STREQ` sees only
    // the latest answer.
    char text[64] = {};
    mono.call(effGetEffectName, 0, 0, text);
    EXPECT_STREQ(text, "Prism");
    stereo.call(effGetEffectName, 0, 0, text);
    EXPECT_STREQ(text, "PrismStereo");
    mono.call(effGetProductString, 0, 0, text);
    EXPECT_STREQ(text, "ORT Prism");
    stereo.call(effGetProductString, 0, 0, text);
    EXPECT_STREQ(text, "ORT Prism Stereo");
    stereo.call(effGetProgramName, 0, 0, text);
    EXPECT_STREQ(text, "Init Prisme");
    // Index 13 is resonance; index 14's default display is the band-pass mode.
    stereo.call(effGetParamName, 13, 0, text);
    EXPECT_STREQ(text, "resonance");
    stereo.call(effGetParamDisplay, 14, 0, text);
    EXPECT_STREQ(text, "band-pass");
    stereo.effect->setParameter(stereo.effect, 5, 1.0f);  // left, pinned to right
    stereo.call(effGetParamDisplay, 5, 0, text);
    // Compared exactly, including the leading space in the display text.
    EXPECT_STREQ(text, " 5413");
    void* data = nullptr;
    // A program chunk of 5916 bytes; the bank is five times that, 5 × 5916 = 29580, matching the
    // five programs.
    EXPECT_EQ(mono.call(effGetChunk, 1, 0, &data), 5916);
    EXPECT_EQ(mono.call(effGetChunk, 0, 0, &data), 29580);
}

// Every kernel path the processor has, forced through the library's
// private opcode: each filters, and all give the same bits.
TEST(LoadedPrism, FiltersThroughTheDescriptorOnEveryPath) {
    test::FakeHost host;
    for (const char* path : {ORT_PRISM_MONO, ORT_PRISM_STEREO}) {
        std::vector<std::vector<float>> renders;
        // Path 0 always runs; path 1 is kept only where the library accepts it.
        for (VstIntPtr simd : {0, 1}) {
            // A fresh instance per path, so nothing left over from one render can affect the next.
            Loaded lib(path, host);
            ASSERT_NE(lib.effect, nullptr) << path;
            // The answer is kept and restored once this path's render is done.
            const VstIntPtr initial = lib.call(ortOpSimdPath, 0, -1);
            if (lib.call(ortOpSimdPath, 0, simd) != simd) continue;  // no AVX2 here
            AEffect* e = lib.effect;
            lib.call(effSetSampleRate, 0, 0, nullptr, 44100.0f);
            lib.call(effMainsChanged, 0, 1);
            // Parameter 12 at its top selects the largest bank.
            e->setParameter(e, 12, 1.0f);  // the largest bank
            std::vector<float> in(512), outL(512), outR(512), all;
            float* ins[2] = {in.data(), in.data()};
            float* outs[2] = {outL.data(), outR.data()};
            float energy = 0.0f;
            for (int block = 0; block < 100; ++block) {
                // The phase index runs on across blocks (block × 512 + i), so the sine has no
                // jumps at block edges.
                for (int i = 0; i < 512; ++i) in[i] = 0.5f * std::sin(0.05f * static_cast<float>(block * 512 + i));
                e->processReplacing(e, ins, outs, 512);
                // Energy is summed from the left output only; both outputs are kept for the
                // comparison.
                for (float x : outL) energy += x * x;
                all.insert(all.end(), outL.begin(), outL.end());
                all.insert(all.end(), outR.begin(), outR.end());
            }
            EXPECT_GT(energy, 1.0f) << path;
            EXPECT_GT(lib.call(effGetVu), 0) << path;
            renders.push_back(all);
            // Puts back the path read before the switch.
            lib.call(ortOpSimdPath, 0, initial);
        }
        ASSERT_FALSE(renders.empty());
        // Every accepted path must match the first render sample for sample, on both outputs.
        for (const auto& render : renders) EXPECT_TRUE(render == renders.front()) << path;
    }
}

}  // namespace
}  // namespace ort::prism
