/*
 * Returns the held manual tick, or steady_clock milliseconds truncated to 32 bits.
 */
#include "core/Clock.h"

#include <chrono>

uint32_t ort::MillisecondClock::now() const {
    if (manual) return manualNow;
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
