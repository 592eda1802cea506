// The plug-in's millisecond clock during a render, which preset morphs run
// on. Left alone (--clock system) the plug-in reads the system clock, so a
// morph's shape depends on how fast the render happens to run. With
// --clock manual the host takes the clock over through the project's private
// opcodes: it stands at 0 from before effOpen and, just before each block is
// processed, moves on by that block's duration in whole milliseconds with
// the remainder carried to the next block. During a block the plug-in thus
// reads the time at the block's end, and renders repeat exactly.
#pragma once

#include <cstdint>

#include "effect.h"
#include "options.h"

class RenderClock {
public:
    // Call before effOpen. A plug-in that does not answer the private ping
    // has no clock to take over; stderr says so and the render goes on.
    RenderClock(Effect& effect, ClockMode mode, int sampleRate);

    // Before processing the block that ends at `endFrame`.
    void advanceTo(Effect& effect, std::int64_t endFrame);

private:
    bool manual_ = false;
    int sampleRate_;
    std::int64_t milliseconds_ = 0;  // what the plug-in's clock reads
};
