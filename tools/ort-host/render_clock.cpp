/*
 * Takes over the plug-in's clock only in manual mode, and only when the plug-in answers the ping.
 * It keeps the milliseconds already sent, so each advance carries only the difference.
 */
#include "render_clock.h"

#include <cstdio>

RenderClock::RenderClock(Effect& effect, ClockMode mode, int sampleRate) : sampleRate_(sampleRate) {
    if (mode != ClockMode::Manual) {
        return;
    }
    if (effect.dispatch(ortOpPing) != ortPingAnswer) {
        std::fputs("ort-host: the plug-in does not answer ORT's private opcodes; --clock manual cannot set its clock\n",
                   stderr);
        return;
    }
    effect.dispatch(ortOpClockSetManual, 0, 0);
    manual_ = true;
}

void RenderClock::advanceTo(Effect& effect, std::int64_t endFrame) {
    if (!manual_) {
        return;
    }
    // Whole milliseconds since frame 0, so fractions never accumulate error.
    const std::int64_t target = endFrame * 1000 / sampleRate_;
    if (target > milliseconds_) {
        effect.dispatch(ortOpClockAdvance, 0, static_cast<VstIntPtr>(target - milliseconds_));
        milliseconds_ = target;
    }
}
