// What a careless or hostile host may do to any deliverable, through the
// entry point: null channel pointers, non-finite and huge input, absurd
// sample rates, records whose range ends are swapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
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
    // Its heaviest setting ("index=value ..."), the capture switch (or -1)
    // and how long its memory may keep a burst, in seconds.
    const char* heavy = "";
    VstInt32 capture = -1;
    float memorySeconds = 0.0f;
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

// Finite input near the largest float, at the heaviest setting: every sum
// of taps, voices or filters and every interpolation between two samples of
// opposite sign stays finite, and once the burst has left the engine's
// memory the output is back at an ordinary level.
TEST_P(HostileHost, HugeFiniteInputNeverMakesANonFiniteOutput) {
    AEffect* e = plugin->effect;
    const Deliverable& d = GetParam();
    int index = 0, used = 0;
    float value = 0.0f;
    for (const char* p = d.heavy; std::sscanf(p, "%d=%f%n", &index, &value, &used) == 2; p += used)
        e->setParameter(e, index, value);
    constexpr float kMax = std::numeric_limits<float>::max();
    // 512 frames each, frame i taking pattern[i & 1]: steady and
    // alternating signs of the largest float, of 2.4e38 and of 1e30.
    const float patterns[][2] = {{kMax, kMax},   {-kMax, -kMax},       {2.4e38f, 2.4e38f}, {-2.4e38f, -2.4e38f},
                                 {kMax, -kMax},  {2.4e38f, -2.4e38f},  {1e30f, -1e30f},    {1e30f, 1e30f}};
    std::vector<float> burst;
    for (const auto& pattern : patterns)
        for (int i = 0; i < 512; ++i) burst.push_back(pattern[i & 1]);
    std::vector<float> tone(4096), left(4096), right(4096);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.25f * std::sin(0.05f * static_cast<float>(i));
    int nonFinite = 0;
    float peak = 0.0f;
    auto render = [&](float* in, int frames) {
        float* inputs[2] = {in, in};
        float* outputs[2] = {left.data(), right.data()};
        e->processReplacing(e, inputs, outputs, frames);
        peak = 0.0f;
        for (int i = 0; i < frames; ++i) {
            nonFinite += !std::isfinite(left[i]) + !std::isfinite(right[i]);
            peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
        }
    };
    auto seconds = [&](float s) {
        for (int done = 0; done < static_cast<int>(s * 44100.0f); done += 4096) render(tone.data(), 4096);
    };
    seconds(2.0f);  // the loops and glides at their level
    for (int block : {1, 64, 4096}) {
        seconds(0.5f);
        const float ordinary = peak;
        for (int at = 0; at < static_cast<int>(burst.size()); at += block) render(burst.data() + at, block);
        if (d.capture >= 0) {
            // The burst replayed by every voice, then released.
            e->setParameter(e, d.capture, 1.0f);
            seconds(0.5f);
            e->setParameter(e, d.capture, 0.0f);
        }
        seconds(d.memorySeconds);
        EXPECT_LT(peak, 2.0f * ordinary + 1.0f) << "block " << block;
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

// Everything loud, half wet (both paths sound), most taps, voices or
// filters, full feedback or resonance; Transit's source moving.
constexpr const char* kStasisHeavy = "3=0.5 4=1 5=0 6=1 9=1 11=1 13=1";
constexpr const char* kEchoesHeavy = "3=0.5 4=1 5=0 6=0.05 9=1 14=1";
constexpr const char* kPrismHeavy = "3=1 4=0.5 12=1 13=1 14=1";
constexpr const char* kTransitHeavy = "3=0.5 4=1 6=1 8=1 9=0.7";

INSTANTIATE_TEST_SUITE_P(
    EveryDeliverable, HostileHost,
    testing::Values(Deliverable{ORT_PLUGIN_DIR "/stasis/Stasis.so", 5, 6, kStasisHeavy, 15, 0.1f},
                    Deliverable{ORT_PLUGIN_DIR "/stasis/StasisStereo.so", 5, 6, kStasisHeavy, 15, 0.1f},
                    Deliverable{ORT_PLUGIN_DIR "/echoes/Echoes.so", -1, -1, kEchoesHeavy, -1, 7.0f},
                    Deliverable{ORT_PLUGIN_DIR "/echoes/EchoesStereo.so", -1, -1, kEchoesHeavy, -1, 7.0f},
                    Deliverable{ORT_PLUGIN_DIR "/prism/Prism.so", 5, 6, kPrismHeavy, -1, 1.0f},
                    Deliverable{ORT_PLUGIN_DIR "/prism/PrismStereo.so", 5, 6, kPrismHeavy, -1, 1.0f},
                    Deliverable{ORT_PLUGIN_DIR "/transit/Transit.so", -1, -1, kTransitHeavy, -1, 0.5f},
                    Deliverable{ORT_PLUGIN_DIR "/transit/TransitStereo.so", -1, -1, kTransitHeavy, -1, 0.5f}));
INSTANTIATE_TEST_SUITE_P(LeftAndRight, SwappedRange,
                         testing::Values(Deliverable{ORT_PLUGIN_DIR "/stasis/Stasis.so", 5, 6},
                                         Deliverable{ORT_PLUGIN_DIR "/stasis/StasisStereo.so", 5, 6},
                                         Deliverable{ORT_PLUGIN_DIR "/prism/Prism.so", 5, 6},
                                         Deliverable{ORT_PLUGIN_DIR "/prism/PrismStereo.so", 5, 6}));

}  // namespace
}  // namespace ort::test
