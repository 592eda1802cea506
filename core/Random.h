// The project's pseudo-random generator: the classic linear congruential
// generator (state × 1103515245 + 12345, result bits 16 to 30). One state per
// library, never seeded, so every run repeats on every platform.
//
// Instances of one library may run on several audio threads at once and
// share the state: it is read and written as a relaxed atomic (plain moves),
// so a draw is never torn, though two threads' draws may interleave.
#pragma once

#include <atomic>
#include <cstdint>

namespace ort {

class Random {
public:
    static constexpr int kMax = 32767;

    Random() = default;
    Random(const Random& other) : state(other.currentState()) {}
    Random& operator=(const Random& other) {
        reset(other.currentState());
        return *this;
    }

    int next() {
        const uint32_t s = state.load(std::memory_order_relaxed) * 1103515245u + 12345u;
        state.store(s, std::memory_order_relaxed);
        return static_cast<int>((s >> 16) & 0x7FFFu);
    }
    void reset(uint32_t seed = 1) { state.store(seed, std::memory_order_relaxed); }
    uint32_t currentState() const { return state.load(std::memory_order_relaxed); }

private:
    std::atomic<uint32_t> state{1};
};

}  // namespace ort
