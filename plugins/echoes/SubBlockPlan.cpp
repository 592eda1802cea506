#include "plugins/echoes/SubBlockPlan.h"

#include "plugins/echoes/EchoKernels.h"

namespace ort::echoes {

void SubBlockPlan::begin(const TapSwitcher& switcher) {
    for (int m = 0; m < movingCount; ++m) {
        isMoving[moving[m].tap] = false;
        entries[moving[m].tap] = nullptr;
    }
    movingCount = 0;
    moveCount = 0;
    replayed = 0;
    // Until its first move a tap keeps the fade and time it has now. The tap
    // in motion moves at the first frame; any other is picked first, and a
    // pick changes nothing, so the pick's note holds those values.
    const int current = switcher.movingTap();
    if (current >= 0) noteMoving(current, switcher.fades()[current], switcher.actualTimes()[current]);
}

void SubBlockPlan::noteMoving(int tap, float fade, int time) {
    if (isMoving[tap]) return;
    isMoving[tap] = true;
    moving[movingCount++] = {tap, fade, time};
}

void SubBlockPlan::finish(const TapFloats& amplitudes, const TapSwitcher& switcher, int tapCount, int frames,
                          int firstWrite, bool twoGroups) {
    for (int i = 0; i < moveCount; ++i) noteMoving(moves[i].tap, moves[i].fade, moves[i].time);
    moves[moveCount] = {kFrames, -1, 0.0f, 0};
    for (TapGroup& group : groups) group.longCount = group.serialCount = group.zeroLagCount = 0;
    for (int m = 0; m < movingCount; ++m) {
        const MovingTap& tap = moving[m];
        if (tap.tap >= tapCount) continue;
        TapGroup& group = groups[twoGroups ? (tap.tap & 1) : 0];
        SerialTap* entry = &group.serial[group.serialCount++];
        *entry = {tap.time & kEchoMemoryMask, amplitudes[tap.tap] * tap.fade};
        entries[tap.tap] = entry;
    }
    // The kernels read whole vectors: the window must not wrap there either.
    const int lanes = (frames + kWidestVector - 1) / kWidestVector * kWidestVector;
    const TapTimes& times = switcher.actualTimes();
    const TapFloats& fades = switcher.fades();
    for (int t = 0; t < tapCount; ++t) {
        if (isMoving[t]) continue;
        const float coefficient = amplitudes[t] * fades[t];
        if (coefficient == 0.0f) continue;  // a silent tap adds nothing
        TapGroup& group = groups[twoGroups ? (t & 1) : 0];
        const int lag = times[t] & kEchoMemoryMask;
        const int start = (firstWrite - lag) & kEchoMemoryMask;
        if (lag >= frames && start + lanes <= kEchoMemoryLength) {
            group.starts[group.longCount] = start;
            group.longCoefficients[group.longCount++] = coefficient;
        } else if (lag == 0) {
            group.zeroLag[group.zeroLagCount++] = coefficient;
        } else {
            group.serial[group.serialCount++] = {lag, coefficient};
        }
    }
}

}  // namespace ort::echoes
