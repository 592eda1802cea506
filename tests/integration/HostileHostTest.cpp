// What a careless or hostile host may do to any deliverable, through the
// entry point: null channel pointers, absurd sample rates, records whose
// range ends are swapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/FakeHost.h"
#include "tests/support/LoadedPlugin.h"

namespace ort::test {
namespace {

struct Deliverable {
    const char* library;
    // The parameters of a range's two ends, or -1.
    VstInt32 low, high;
};

std::ostream& operator<<(std::ostream& out, const Deliverable& d) { return out << d.library; }

class HostileHost : public testing::TestWithParam<Deliverable> {
protected:
    void SetUp() override {
        plugin = std::make_unique<LoadedPlugin>(GetParam().library, host.callback());
        ASSERT_NE(plugin->effect, nullptr);
        plugin->call(effSetSampleRate, 0, 0, nullptr, 44100.0f);
        plugin->call(effMainsChanged, 0, 1);
    }
    std::string display(VstInt32 index) {
        char text[256] = {};
        plugin->call(effGetParamDisplay, index, 0, text);
        return text;
    }
    FakeHost host;
    std::unique_ptr<LoadedPlugin> plugin;
};

TEST_P(HostileHost, NullChannelsProcessNothing) {
    AEffect* e = plugin->effect;
    std::vector<float> in(64, 0.5f), left(64, 7.0f), right(64, 7.0f);
    float* inputs[2] = {in.data(), nullptr};
    float* outputs[2] = {left.data(), right.data()};
    if (e->numInputs == 1) inputs[0] = nullptr;
    e->processReplacing(e, inputs, outputs, 64);
    e->processReplacing(e, nullptr, outputs, 64);
    float* noRight[2] = {left.data(), nullptr};
    inputs[0] = inputs[1] = in.data();
    e->processReplacing(e, inputs, noRight, 64);
    e->processReplacing(e, inputs, nullptr, 64);
    EXPECT_EQ(left, std::vector<float>(64, 7.0f));
    EXPECT_EQ(right, std::vector<float>(64, 7.0f));
}

// NaN and infinity in the input, in a large block, never reach an output
// sample: neither through the dry path nor through a memory or a filter.
TEST_P(HostileHost, NonFiniteInputNeverReachesTheOutput) {
    AEffect* e = plugin->effect;
    constexpr int kFrames = 4096;
    std::vector<float> in(kFrames, 0.25f), left(kFrames), right(kFrames);
    in[10] = std::nanf("");
    in[20] = INFINITY;
    in[30] = -INFINITY;
    float* inputs[2] = {in.data(), in.data()};
    float* outputs[2] = {left.data(), right.data()};
    int nonFinite = 0;
    for (int block = 0; block < 4; ++block) {
        e->processReplacing(e, inputs, outputs, kFrames);
        for (int i = 0; i < kFrames; ++i) nonFinite += !std::isfinite(left[i]) + !std::isfinite(right[i]);
        std::fill(in.begin(), in.end(), 0.0f);
    }
    EXPECT_EQ(nonFinite, 0);
}

// A rate that rounds toward 0 Hz made every millisecond text "inf".
TEST_P(HostileHost, RatesBelowAThousandHertzAreRefused) {
    auto displays = [&] {
        std::vector<std::string> texts;
        for (VstInt32 i = 0; i < plugin->effect->numParams; ++i) texts.push_back(display(i));
        return texts;
    };
    const std::vector<std::string> before = displays();
    for (float rate : {0.4f, 999.0f, std::nanf(""), -44100.0f}) {
        plugin->call(effSetSampleRate, 0, 0, nullptr, rate);
        EXPECT_EQ(displays(), before) << rate;
    }
}

// A host reads its own buffer back: every text query must leave a
// terminated text there, empty where a parameter has nothing to show (the
// preset selector, the 2-D control's coordinates, Stasis' switches).
TEST_P(HostileHost, EveryTextQueryWritesATerminatedText) {
    for (VstInt32 op : {effGetParamName, effGetParamLabel, effGetParamDisplay})
        for (VstInt32 i = 0; i < plugin->effect->numParams; ++i) {
            char text[64];
            std::memset(text, 'X', sizeof text);
            plugin->call(op, i, 0, text);
            EXPECT_LT(strnlen(text, sizeof text), static_cast<size_t>(kOrtMaxParamTextLen)) << op << " " << i;
        }
}

// The effects whose records start with a range's two ends.
using SwappedRange = HostileHost;

TEST_P(SwappedRange, AChunkWithTheEndsSwappedReadsBackNoNegativeWidth) {
    AEffect* e = plugin->effect;
    e->setParameter(e, GetParam().low, 0.2f);
    e->setParameter(e, GetParam().high, 0.6f);
    void* data = nullptr;
    const VstIntPtr size = plugin->call(effGetChunk, 1, 0, &data);
    std::vector<unsigned char> chunk(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    // Swap the two stored ends (the first two floats of these records).
    float low = 0.0f;
    float high = 0.0f;
    std::memcpy(&low, chunk.data(), 4);
    std::memcpy(&high, chunk.data() + 4, 4);
    ASSERT_EQ(low, 0.2f);
    ASSERT_EQ(high, 0.6f);
    std::memcpy(chunk.data(), &high, 4);
    std::memcpy(chunk.data() + 4, &low, 4);
    ASSERT_EQ(plugin->call(effSetChunk, 1, size, chunk.data()), 1);
    for (VstInt32 i = 0; i < e->numParams; ++i) {
        const float v = e->getParameter(e, i);
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << i << ": " << v;
    }
    EXPECT_LE(e->getParameter(e, GetParam().low), e->getParameter(e, GetParam().high));
}

INSTANTIATE_TEST_SUITE_P(EveryDeliverable, HostileHost,
                         testing::Values(Deliverable{ORT_PLUGIN_DIR "/stasis/Stasis.so", 5, 6},
                                         Deliverable{ORT_PLUGIN_DIR "/stasis/StasisStereo.so", 5, 6},
                                         Deliverable{ORT_PLUGIN_DIR "/echoes/Echoes.so", -1, -1},
                                         Deliverable{ORT_PLUGIN_DIR "/echoes/EchoesStereo.so", -1, -1},
                                         Deliverable{ORT_PLUGIN_DIR "/prism/Prism.so", 5, 6},
                                         Deliverable{ORT_PLUGIN_DIR "/prism/PrismStereo.so", 5, 6},
                                         Deliverable{ORT_PLUGIN_DIR "/transit/Transit.so", -1, -1},
                                         Deliverable{ORT_PLUGIN_DIR "/transit/TransitStereo.so", -1, -1}));
INSTANTIATE_TEST_SUITE_P(LeftAndRight, SwappedRange,
                         testing::Values(Deliverable{ORT_PLUGIN_DIR "/stasis/Stasis.so", 5, 6},
                                         Deliverable{ORT_PLUGIN_DIR "/stasis/StasisStereo.so", 5, 6},
                                         Deliverable{ORT_PLUGIN_DIR "/prism/Prism.so", 5, 6},
                                         Deliverable{ORT_PLUGIN_DIR "/prism/PrismStereo.so", 5, 6}));

}  // namespace
}  // namespace ort::test
