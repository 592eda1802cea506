#include "plugins/echoes/TapSwitcher.h"

#include "plugins/echoes/EchoParameterMappings.h"

#include <cstdint>

namespace ort::echoes {
namespace {

// The generator's state after n more draws. Its step is one affine map of
// the state modulo 2^32, so n steps are one too; the map is read off the
// generator itself (two probes on a local one) and raised to the n-th power
// by squaring.
void skipDraws(Random& random, int n) {
    Random probe;
    probe.reset(0);
    probe.next();
    const uint32_t increment = probe.currentState();
    probe.reset(1);
    probe.next();
    const uint32_t multiplier = probe.currentState() - increment;

    uint32_t m = multiplier, c = increment;  // the map for 2^k steps
    uint32_t totalM = 1, totalC = 0;         // the map for the steps so far
    for (auto k = static_cast<uint32_t>(n); k != 0; k >>= 1) {
        if (k & 1u) {
            totalM *= m;
            totalC = totalC * m + c;
        }
        c = c * m + c;
        m *= m;
    }
    random.reset(totalM * random.currentState() + totalC);
}

}  // namespace

TapSwitcher::TapSwitcher(Random& random) : random(random) { reset(); }

void TapSwitcher::reset() {
    target.fill(0);
    base.fill(0);
    actual.fill(0);
    fade.fill(1.0f);
    fadingOut = false;
    fadingIn = false;
    switching = 0;
    fadeStep = 0.005f;
}

void TapSwitcher::setTargetTime(int tap, int samples) {
    if (tap < 0 || tap >= kMaxTaps) return;
    target[tap] = samples < 0 ? 0 : (samples > kEchoMemoryLength ? kEchoMemoryLength : samples);
}

void TapSwitcher::setRandomScale(float samplesPerUnit) {
    if (!(samplesPerUnit > 0.0f)) samplesPerUnit = 0.0f;  // also NaN
    scale = samplesPerUnit > kMaxRandomScale ? kMaxRandomScale : samplesPerUnit;
}

void TapSwitcher::setRedrawPeriod(int samples) {
    period = samples < 0 ? 0 : (samples > kMaxRedrawPeriod ? kMaxRedrawPeriod : samples);
    countdown = period;
    fadeStep = 0.005f;
}

void TapSwitcher::join(int tap) {
    if (tap < 0 || tap >= kMaxTaps || actual[tap] == target[tap]) return;
    // A tap already in motion reaches its target through its own fade.
    if ((fadingOut || fadingIn) && switching == tap) return;
    fade[tap] = 0.0f;
    base[tap] = -1;  // no target is negative: the tap is stale whatever its target
}

void TapSwitcher::settle() {
    for (int tap = 0; tap < kMaxTaps; ++tap) {
        base[tap] = target[tap];
        actual[tap] = scale != 0.0f ? deviatedTime(target[tap]) : target[tap];
        fade[tap] = 1.0f;
    }
    fadingOut = false;
    fadingIn = false;
}

int TapSwitcher::deviatedTime(int targetTime) {
    const int t = static_cast<int>(static_cast<float>(random.next()) * scale + static_cast<float>(targetTime));
    // Past the whole memory a time would wrap round to a short echo; the
    // longest tap the memory can hold is its full length.
    return t > kEchoMemoryLength ? kEchoMemoryLength : t;
}

int TapSwitcher::fadeSteps(int most, float* fadesAfter) {
    if (!(fadingOut || fadingIn)) return 0;
    // The fade in a register: the stores into fadesAfter could alias it.
    float value = fade[switching];
    int steps = 0;
    bool ended = false;
    while (steps < most && !ended) {
        ended = stepFade(value);
        fadesAfter[steps++] = value;
    }
    fade[switching] = value;
    return steps;
}

int TapSwitcher::skipQuiet(int tapCount, int most) {
    if (fadingOut || fadingIn || most <= 0) return 0;
    bool atTargets = scale == 0.0f;
    for (int tap = 0; tap < tapCount; ++tap) {
        if (target[tap] != base[tap]) return 0;  // a pick may land on it
        atTargets = atTargets && actual[tap] == target[tap];
    }
    // The count-down runs period, period - 1, ..., 0 and starts again; only
    // the step that finds it at 0 can move a tap.
    int steps = most;
    if (atTargets) {
        const int cycle = period + 1;
        countdown = period - (period - countdown + steps) % cycle;
    } else {
        if (countdown < steps) steps = countdown;
        countdown -= steps;
    }
    skipDraws(random, steps);
    return steps;
}

}  // namespace ort::echoes
