// What the effect has to tell its editor, recorded as it happens and read
// by the editor on the user-interface thread. The effect may change presets
// on the audio thread (host automation of "preset", a chunk set while
// playing), where it must not draw, allocate or wait: it only sets these
// atomics, and the editor's idle draws what they say.
#pragma once

#include <atomic>
#include <cstdint>

namespace ort {

class EditorNotices {
public:
    enum Change : std::uint32_t {
        kPresetSlots = 1u << 0,   // the slot states below changed
        kChain = 1u << 1,         // a chain step changed
        kReload = 1u << 2,        // a chunk or preset file replaced the program
        kPresetLoaded = 1u << 3,  // the preset parameter loaded `loadedPreset`
    };

    // The full slots as a mask (bit n: preset n holds stored settings).
    void presetSlots(std::uint32_t fullMask) {
        fullSlots_.store(fullMask, std::memory_order_relaxed);
        post(kPresetSlots);
    }
    void presetLoaded(std::int32_t preset) {
        loadedPreset_.store(preset, std::memory_order_relaxed);
        post(kPresetLoaded);
    }
    void post(std::uint32_t changes) { changes_.fetch_or(changes, std::memory_order_release); }

    // The changes since the last call, cleared; the values they name are
    // read after it.
    std::uint32_t take() { return changes_.exchange(0, std::memory_order_acquire); }
    std::uint32_t fullSlots() const { return fullSlots_.load(std::memory_order_relaxed); }
    std::int32_t loadedPreset() const { return loadedPreset_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint32_t> changes_{0};
    std::atomic<std::uint32_t> fullSlots_{0};
    std::atomic<std::int32_t> loadedPreset_{0};
};

}  // namespace ort
