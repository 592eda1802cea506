// Both Transit libraries through their entry point only, as a host loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/vst2.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LoadedPlugin.h"

namespace ort::transit {
namespace {

// Opens a library through its "main" entry, wired to the fake host's callback; the helpers turn
// dispatcher calls into strings and sizes.
struct Loaded : test::LoadedPlugin {
    Loaded(const char* path, test::FakeHost& host) : LoadedPlugin(path, host.callback(), "main") {}
    std::string text(VstInt32 opcode, VstInt32 index = 0) {
        // The buffer is zero-filled so that a short string written by the library still ends, and
        // a query the library leaves unanswered reads as empty.
        char buffer[256] = {};
        call(opcode, index, 0, buffer);
        return buffer;
    }
    VstIntPtr chunkSize(bool program) {
        void* data = nullptr;
        // effGetChunk returns the chunk's size and points data at the chunk; index 1 asks for the
        // current program only, and 0 asks for the whole bank.
        return call(effGetChunk, program ? 1 : 0, 0, &data);
    }
};

TEST(LoadedTransit, DescriptorsNamesAndChunksOfBothBuilds) {
    test::FakeHost host;
    Loaded mono(ORT_TRANSIT_MONO, host), stereo(ORT_TRANSIT_STEREO, host);
    ASSERT_TRUE(mono.effect && stereo.effect);
    // Distinct IDs let a host tell the two builds apart when both are loaded, as they are here.
    EXPECT_EQ(mono.effect->uniqueID, vstFourCC('O', 'k', 'w', '1'));
    EXPECT_EQ(stereo.effect->uniqueID, vstFourCC('O', 'k', 'w', '2'));
    EXPECT_EQ(mono.effect->numInputs, 1);
    EXPECT_EQ(stereo.effect->numInputs, 2);
    EXPECT_EQ(mono.effect->numOutputs, 2);
    // The stereo build has two more parameters, so "load speed", the last one, moves from index 12
    // to index 14.
    EXPECT_EQ(mono.effect->numParams, 13);
    EXPECT_EQ(stereo.effect->numParams, 15);
    EXPECT_EQ(stereo.effect->numPrograms, 5);
    // The Linux libraries carry their editor.
    EXPECT_EQ(mono.effect->flags,
              effFlagsHasEditor | effFlagsProgramChunks | effFlagsHasVu | effFlagsCanMono | effFlagsCanReplacing);
    // The two builds differ only in effFlagsCanMono, which the stereo build leaves out.
    EXPECT_EQ(stereo.effect->flags, effFlagsHasEditor | effFlagsProgramChunks | effFlagsHasVu | effFlagsCanReplacing);
    for (auto [lib, height] : {std::pair{&mono, 271}, std::pair{&stereo, 272}}) {
        ERect* rect = nullptr;
        lib->call(effEditGetRect, 0, 0, &rect);
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->right - rect->left, 510);
        EXPECT_EQ(rect->bottom - rect->top, height);
    }
    EXPECT_EQ(mono.text(effGetEffectName), "Transit");
    EXPECT_EQ(stereo.text(effGetEffectName), "Transit Stereo");
    EXPECT_EQ(mono.text(effGetProductString), "ORT Transit");
    EXPECT_EQ(stereo.text(effGetProductString), "ORT Transit Stereo");
    EXPECT_EQ(mono.text(effGetParamName, 12), "load speed");
    EXPECT_EQ(stereo.text(effGetParamName, 14), "load speed");
    EXPECT_EQ(stereo.text(effGetParamLabel, 13), "\xC2\xB0");  // UTF-8 for Linux hosts
    EXPECT_EQ(mono.text(effGetProgramName), "Init Transit");
    // Each bank chunk is exactly five program chunks: 28520 = 5 · 5704 and 29200 = 5 · 5840.
    EXPECT_EQ(mono.chunkSize(true), 5704);
    EXPECT_EQ(mono.chunkSize(false), 28520);
    EXPECT_EQ(stereo.chunkSize(true), 5840);
    EXPECT_EQ(stereo.chunkSize(false), 29200);
}

TEST(LoadedTransit, AnOrbitMovesTheSound) {
    test::FakeHost host;
    Loaded lib(ORT_TRANSIT_STEREO, host);
    ASSERT_NE(lib.effect, nullptr);
    AEffect* e = lib.effect;
    // The rate travels in the dispatcher's float argument and is set before any block is
    // processed.
    lib.call(effSetSampleRate, 0, 0, nullptr, 48000.0f);
    e->setParameter(e, 8, 1.0f);   // circ amp
    e->setParameter(e, 9, 0.65f);  // circ fre, about 3.9 Hz
    std::vector<float> in(512), left(512), right(512);
    // Both inputs read the same buffer, so the left–right difference checked below comes from the
    // engine alone.
    float* ins[2] = {in.data(), in.data()};
    float* outs[2] = {left.data(), right.data()};
    float lowest = 1.0f, highest = -1.0f;
    for (int block = 0; block < 100; ++block) {
        for (int i = 0; i < 512; ++i) in[i] = 0.5f * std::sin(0.05f * static_cast<float>(block * 512 + i));
        e->processReplacing(e, ins, outs, 512);
        float peak = 0.0f;  // each block's level rises and falls with the orbit
        for (float x : left) peak = std::max(peak, std::fabs(x));
        // The first 21 blocks, about 0.22 s at 48 kHz, are left out while the engine's smoothed
        // levels rise from zero.
        if (block > 20) {
            lowest = std::min(lowest, peak);
            highest = std::max(highest, peak);
        }
    }
    // A swing of more than 0.05 between the quietest and the loudest block shows the level
    // following the orbit.
    EXPECT_GT(highest - lowest, 0.05f);
    EXPECT_NE(left, right);
    EXPECT_GT(lib.call(effGetVu), 0);
}

}  // namespace
}  // namespace ort::transit
