#include "plugins/echoes/SubBlockPlan.h"

#include "plugins/echoes/EchoKernels.h"

namespace ort::echoes {

void SubBlockPlan::make(TapSwitcher& switcher, const TapFloats& amplitudes, int tapCount, int frames, int firstWrite,
                        bool twoGroups) {
    begin(switcher);
    const TapTimes& times = switcher.actualTimes();
    const TapFloats& fades = switcher.fades();
    // Most steps touch no tap; the switcher takes a run of those at once.
    // Worth asking at the start and whenever a step may have ended what
    // kept it from that: a switch ending, the count-down ending.
    bool mayBeQuiet = true;
    for (int frame = 0; frame < frames;) {
        const int moving = switcher.movingTap();
        if (moving >= 0) {
            // A fade's steps at once; its time changes at most at its last.
            float fadesAfter[kFrames];
            const int timeBefore = times[moving];
            const int steps = switcher.fadeSteps(frames - frame, fadesAfter);
            for (int i = 0; i < steps; ++i) moves[moveCount + i] = {frame + i, moving, fadesAfter[i], timeBefore};
            moveCount += steps;
            moves[moveCount - 1].time = times[moving];
            frame += steps;
            mayBeQuiet = true;
            continue;
        }
        if (mayBeQuiet) {
            frame += switcher.skipQuiet(tapCount, frames - frame);
            if (frame == frames) break;
        }
        const bool due = switcher.redrawDue();
        // A pick that starts a switch changes nothing yet: the tap sounds
        // as it is until the frame after.
        const int tap = switcher.step(tapCount);
        if (tap >= 0) noteMoving(tap, fades[tap], times[tap]);
        mayBeQuiet = due;
        ++frame;
    }
    finish(amplitudes, switcher, tapCount, frames, firstWrite, twoGroups);
}

void SubBlockPlan::begin(const TapSwitcher& switcher) {
    for (int m = 0; m < movingCount; ++m) {
        isMoving[moving[m].tap] = false;
        entries[moving[m].tap] = nullptr;
    }
    movingCount = 0;
    moveCount = 0;
    replayed = 0;
    // Until its first move a tap keeps the fade and time it has now. The tap
    // in motion moves at the first frame; any other is noted when picked.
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
