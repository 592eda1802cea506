// The project's pseudo-random generator: the classic linear congruential
// generator (state × 1103515245 + 12345, result bits 16 to 30). One state per
// library, never seeded, so every run repeats on every platform.
#pragma once

#include <cstdint>

namespace ort {

class Random {
public:
    static constexpr int kMax = 32767;

    int next() {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
    void reset(uint32_t seed = 1) { state = seed; }
    uint32_t currentState() const { return state; }

private:
    uint32_t state = 1;
};

}  // namespace ort
