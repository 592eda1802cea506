// The millisecond clock every timed behaviour reads (preset morphs, drag
// refresh periods, the sound view). It runs on the system's monotonic clock
// until the project's own host or a test takes it over through the private
// channel; then it stands still except when told to advance.
#pragma once

#include <cstdint>

namespace ort {

class MillisecondClock {
public:
    // Wraps around like a 32-bit tick count; compare with differences only.
    uint32_t now() const;

    void setManual(uint32_t ms) {
        manualNow = ms;
        manual = true;
    }
    void advance(uint32_t ms) { manualNow += ms; }
    void setSystem() { manual = false; }
    bool isManual() const { return manual; }

private:
    bool manual = false;
    uint32_t manualNow = 0;
};

}  // namespace ort
