// A sequencer's threads at once, through the entry points: audio blocks on
// one thread; the user-interface thread writing parameters, reading their
// texts and driving the open (headless) editor with the mouse; an
// automation thread writing and reading parameters; a third switching
// programs and loading chunks. Under ThreadSanitizer any data race fails
// the run; everywhere, every output sample stays finite and every value read
// stays within 0..1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/EditorChannel.h"
#include "tests/support/LoadedPlugin.h"

namespace ort::test {
namespace {

// Only the user-interface loop measures time; the other three threads run until `stop` is set.
constexpr auto kRunTime = std::chrono::milliseconds(1500);
// The size announced with `effSetBlockSize`, so no `processReplacing` call gets more frames than
// announced.
constexpr int kBlock = 64;

// A host callback that answers from constants only, so that every thread
// may call it at once.
VstIntPtr VSTCALLBACK quietHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    // A function-local static is initialised once, even when threads arrive together, and its
    // address stays valid for every `audioMasterGetTime` caller.
    static const VstTimeInfo time = [] {
        VstTimeInfo t{};
        t.sampleRate = 44100.0;
        t.tempo = 120.0;
        t.timeSigNumerator = 4;
        t.timeSigDenominator = 4;
        t.flags = kVstTempoValid | kVstTimeSigValid;
        return t;
    }();
    if (opcode == audioMasterVersion) return 2400;
    // Hands out the address of the shared constant, never a per-call copy.
    if (opcode == audioMasterGetTime) return reinterpret_cast<VstIntPtr>(&time);
    return 0;
}

class ThreadStress : public testing::TestWithParam<const char*> {};

TEST_P(ThreadStress, EveryThreadAtOnceLeavesNoRaceAndNoBadValue) {
    LoadedPlugin plugin(GetParam(), &quietHost);
    AEffect* e = plugin.effect;
    ASSERT_NE(e, nullptr);
    // Rate and block size are set before the editor opens and before `effMainsChanged` resumes the
    // plugin.
    plugin.call(effSetSampleRate, 0, 0, nullptr, 44100.0f);
    plugin.call(effSetBlockSize, 0, kBlock);
    // The editor must accept headless mode; otherwise `effEditOpen` below would need a real parent
    // window.
    ASSERT_EQ(plugin.call(ortOpEditorHeadless, 0, 1), 1);
    ERect* rect = nullptr;
    plugin.call(effEditGetRect, 0, 0, &rect);
    ASSERT_NE(rect, nullptr);
    // Used as moduli for the random mouse positions below.
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    int parent = 0;
    ASSERT_EQ(plugin.call(effEditOpen, 0, 0, &parent), 1);

    // Chunks of another state, to load while everything runs.
    for (VstInt32 i = 0; i < e->numParams; ++i) e->setParameter(e, i, 0.3f);
    // Copies the chunk the plugin hands out into a vector, so what is loaded later does not depend
    // on the plugin's buffer staying unchanged. `true` asks for the program chunk (index 1),
    // `false` for the bank.
    auto takeChunk = [&](bool program) {
        void* data = nullptr;
        const VstIntPtr size = plugin.call(effGetChunk, program ? 1 : 0, 0, &data);
        const auto* bytes = static_cast<const unsigned char*>(data);
        return std::vector<unsigned char>(bytes, bytes + size);
    };
    // Taken after every parameter was set to 0.3, so each load moves the state to a known point
    // while the other threads keep changing it.
    std::vector<unsigned char> bankChunk = takeChunk(false);
    std::vector<unsigned char> programChunk = takeChunk(true);
    // Resumes the plugin only after setup, before any worker thread starts.
    plugin.call(effMainsChanged, 0, 1);

    std::atomic<bool> stop{false};
    std::atomic<int> badOutputs{0}, badValues{0};
    // Written as a negated range test so that NaN, for which every comparison is false, counts as
    // bad too.
    auto checkValue = [&](float v) {
        if (!(v >= 0.0f && v <= 1.0f)) badValues.fetch_add(1);
    };

    std::thread audio([&] {
        std::vector<float> in(kBlock), left(kBlock), right(kBlock);
        // Both input pointers share one buffer: a stereo build gets the same noise on both
        // channels.
        float* inputs[2] = {in.data(), in.data()};
        float* outputs[2] = {left.data(), right.data()};
        std::minstd_rand noise(1);
        while (!stop.load()) {
            // `noise() % 2001` gives 0..2000; dividing by 1000 and subtracting 1 maps it to -1..1
            // in steps of 0.001, e.g. 1500 becomes 0.5.
            for (float& s : in) s = static_cast<float>(noise() % 2001) / 1000.0f - 1.0f;
            e->processReplacing(e, inputs, outputs, kBlock);
            for (int i = 0; i < kBlock; ++i)
                if (!std::isfinite(left[i]) || !std::isfinite(right[i])) badOutputs.fetch_add(1);
        }
    });
    std::thread automation([&] {
        std::minstd_rand pick(2);
        while (!stop.load()) {
            const VstInt32 index = static_cast<VstInt32>(pick() % static_cast<unsigned>(e->numParams));
            // Ramps one parameter through 0, 0.125, … 1 in nine writes, as an automation lane
            // would.
            for (int step = 0; step <= 8; ++step) e->setParameter(e, index, static_cast<float>(step) / 8.0f);
            // Reads an index picked independently of the one just written, so the value may come
            // from any thread.
            checkValue(e->getParameter(e, static_cast<VstInt32>(pick() % static_cast<unsigned>(e->numParams))));
        }
    });
    std::thread programs([&] {
        std::minstd_rand pick(3);
        while (!stop.load()) {
            // Roughly a quarter each: program change, bank load, program load, or a chunk read
            // whose result is dropped.
            switch (pick() % 4) {
                case 0:
                    // `% 5` keeps the index within the five programs.
                    plugin.call(effSetProgram, 0, static_cast<VstIntPtr>(pick() % 5));
                    break;
                case 1:
                    plugin.call(effSetChunk, 0, static_cast<VstIntPtr>(bankChunk.size()), bankChunk.data());
                    break;
                case 2:
                    plugin.call(effSetChunk, 1, static_cast<VstIntPtr>(programChunk.size()), programChunk.data());
                    break;
                default:
                    takeChunk(pick() % 2 == 0);
                    break;
            }
            // The pause lets processing and parameter traffic run between state swaps.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    // The user-interface thread: the editor's mouse and idle, parameter
    // writes and the host's texts.
    std::minstd_rand pick(4);
    const auto end = std::chrono::steady_clock::now() + kRunTime;
    char text[64];
    while (std::chrono::steady_clock::now() < end) {
        const int x = static_cast<int>(pick() % static_cast<unsigned>(width));
        const int y = static_cast<int>(pick() % static_cast<unsigned>(height));
        OrtEditorEvent press{ortEditorPress, x, y, 0};
        // The drag moves 7 right and 9 up from the press, so it can end outside the editor's
        // rectangle.
        OrtEditorEvent move{ortEditorMove, x + 7, y - 9, 0};
        OrtEditorEvent release{ortEditorRelease, x + 7, y - 9, 0};
        // Press, move and release go in that order, one drag per loop.
        for (OrtEditorEvent* event : {&press, &move, &release}) plugin.call(ortOpEditorEvent, 0, 0, event);
        plugin.call(effEditIdle);
        const VstInt32 index = static_cast<VstInt32>(pick() % static_cast<unsigned>(e->numParams));
        e->setParameter(e, index, static_cast<float>(pick() % 1001) / 1000.0f);
        // Both texts land in the 64-byte buffer `text`; the values are not checked, only that the
        // calls coexist with the other threads.
        plugin.call(effGetParamDisplay, index, 0, text);
        plugin.call(effGetParamLabel, index, 0, text);
        checkValue(e->getParameter(e, index));
        plugin.call(effGetVu);
    }
    // All workers are joined before the editor closes and the plugin is suspended, so no thread is
    // still calling in during teardown.
    stop.store(true);
    audio.join();
    automation.join();
    programs.join();
    plugin.call(effEditClose);
    plugin.call(effMainsChanged, 0, 0);

    // The counters are read after every join, so no thread can add to them any more.
    EXPECT_EQ(badOutputs.load(), 0);
    EXPECT_EQ(badValues.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDeliverable, ThreadStress,
                         testing::Values(ORT_PLUGIN_DIR "/stasis/Stasis.so", ORT_PLUGIN_DIR "/stasis/StasisStereo.so",
                                         ORT_PLUGIN_DIR "/echoes/Echoes.so", ORT_PLUGIN_DIR "/echoes/EchoesStereo.so",
                                         ORT_PLUGIN_DIR "/prism/Prism.so", ORT_PLUGIN_DIR "/prism/PrismStereo.so",
                                         ORT_PLUGIN_DIR "/transit/Transit.so",
                                         ORT_PLUGIN_DIR "/transit/TransitStereo.so"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The test name is the file name without directory or extension:
                             // ".../stasis/StasisStereo.so" gives "StasisStereo".
                             std::string name = std::strrchr(info.param, '/') + 1;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace ort::test
