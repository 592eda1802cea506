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
    // Whether the next step ends the re-draw count-down.
    bool redrawDue() const { return countdown == 0; }

    // Takes at once up to `most` of the next steps, as long as none of them
    // can touch a tap: nothing in motion, no stale tap among the first
    // tapCount, and the count-down not ending (or its end moving nothing,
    // with the deviation off and every tap at its target). Such steps only
    // draw and count down, so the generator and the count-down end where
    // the steps one by one would leave them. Answers how many it took (0
    // when the next step may touch a tap). Reads every tap's times: the
    // caller asks again only once something changed (a switch ended, the
    // count-down ended).
    int skipQuiet(int tapCount, int most);
    // While a tap is in motion: up to `most` of its steps at once, the
    // tap's fade after each into fadesAfter, ending early with the step that
    // ends the fade out (the tap then has its new time) or the fade in.
    // Answers how many it took (0 when nothing is in motion).
    int fadeSteps(int most, float* fadesAfter);

    const TapTimes& actualTimes() const { return actual; }
    const TapFloats& fades() const { return fade; }

private:
    void startSwitching(int tap) {
        switching = tap;
        fadingOut = true;
    }
    int deviatedTime(int targetTime);
    // One step of the fade in motion on the switching tap's fade value;
    // true when the fade ends there.
    inline bool stepFade(float& value);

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

bool TapSwitcher::stepFade(float& value) {
    if (fadingIn) {
        value += fadeStep;
        if (value < 1.0f) return false;
        value = 1.0f;
        fadingIn = false;
        return true;
    }
    value -= fadeStep;
    if (value > 0.0f) return false;
    // Silent: the tap takes its new time.
    value = 0.0f;
    const int targetTime = target[switching];
    actual[switching] = scale != 0.0f ? deviatedTime(targetTime) : targetTime;
    base[switching] = targetTime;
    fadingOut = false;
    fadingIn = true;
    return true;
}

// Inline: the plain per-sample engine steps the switcher every frame.
int TapSwitcher::step(int tapCount) {
    if (fadingIn || fadingOut) {
        stepFade(fade[switching]);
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
