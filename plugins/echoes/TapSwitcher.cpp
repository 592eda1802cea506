#include "plugins/echoes/TapSwitcher.h"

#include "plugins/echoes/EchoParameterMappings.h"

namespace ort::echoes {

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

}  // namespace ort::echoes
