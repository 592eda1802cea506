// Moves taps to new times without clicks. A tap never jumps while it sounds:
// it fades out over about 200 samples, takes its new time (plus a fresh
// random deviation) while silent, and fades back in. Only one tap is in
// motion at a time, so a parameter sweep turns into a gentle ripple across
// the taps rather than a burst of simultaneous jumps. While no tap is
// stale, a re-draw timer picks taps to re-randomise at the set period.
#pragma once

#include "core/Random.h"
#include "plugins/echoes/TapTables.h"

namespace ort::echoes {

class TapSwitcher {
public:
    explicit TapSwitcher(Random& random);

    // Every time 0, every fade 1, nothing in motion.
    void reset();

    // The time the parameters ask for, in samples (0..kEchoMemoryLength);
    // the tap moves there at its next switch.
    void setTargetTime(int tap, int samples);
    // Samples of deviation per unit of the random generator; 0 switches the
    // deviation off (and with it all re-draws). Limited to 0..kMaxRandomScale.
    void setRandomScale(float samplesPerUnit);
    // Samples between re-draws (0..kMaxRedrawPeriod); restarts the count-down.
    void setRedrawPeriod(int samples);

    // A tap the count takes in again. Left alone it would sound at once at
    // whatever time it last had (0 after a reset), and a crowd of taps on
    // the sample just written turns any feedback into a runaway loop; so
    // unless it already sits on its target it starts silent and the
    // switcher fades it in there.
    void join(int tap);
    // Every tap at its target time (plus a fresh deviation) at once,
    // audible, nothing in motion. Only for a silent memory, where a jump
    // cannot click.
    void settle();

    // One sample of switching over the first tapCount taps (2..kMaxTaps).
    void advance(int tapCount) { step(tapCount); }
    // The same, answering the tap it picked to switch or moved (its fade,
    // and at the fade's end its time), or -1 when it touched none.
    inline int step(int tapCount);

    // The tap the next advance() moves (its fade, and at the fade's end its
    // time), or -1 when none is in motion.
    int movingTap() const { return fadingOut || fadingIn ? switching : -1; }

    const TapTimes& actualTimes() const { return actual; }
    const TapFloats& fades() const { return fade; }

private:
    void startSwitching(int tap) {
        switching = tap;
        fadingOut = true;
    }
    int deviatedTime(int targetTime);

    Random& random;
    TapTimes target{};
    TapTimes base{};     // the target the tap last switched to
    TapTimes actual{};   // base plus the deviation drawn at that switch
    TapFloats fade{};
    bool fadingOut = false;
    bool fadingIn = false;
    int switching = 0;
    float fadeStep = 0.005f;
    float scale = 0.0f;
    int period = 0;
    int countdown = 0;
};

// Inline: the echo engine steps the switcher inside its per-frame loop.
int TapSwitcher::step(int tapCount) {
    if (fadingIn) {
        fade[switching] += fadeStep;
        if (fade[switching] >= 1.0f) {
            fade[switching] = 1.0f;
            fadingIn = false;
        }
        return switching;
    }
    if (fadingOut) {
        fade[switching] -= fadeStep;
        if (fade[switching] <= 0.0f) {
            fade[switching] = 0.0f;
            const int targetTime = target[switching];
            actual[switching] = scale != 0.0f ? deviatedTime(targetTime) : targetTime;
            base[switching] = targetTime;
            fadingOut = false;
            fadingIn = true;
        }
        return switching;
    }
    int pick = random.next() * tapCount / Random::kMax;
    if (pick > tapCount - 1) pick = tapCount - 1;
    if (target[pick] != base[pick]) {
        startSwitching(pick);
        return pick;
    }
    const int remaining = countdown--;
    if (remaining == 0) {
        countdown = period;
        if (scale != 0.0f || actual[pick] != target[pick]) {
            startSwitching(pick);
            return pick;
        }
    }
    return -1;
}

}  // namespace ort::echoes
