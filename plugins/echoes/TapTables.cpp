#include "plugins/echoes/TapTables.h"

#include <cmath>
#include <initializer_list>

namespace ort::echoes {

void buildAmplitudes(float ratio, int count, TapFloats& amplitudes) {
    amplitudes[0] = 1.0f;
    float loudest = 1.0f;
    for (int i = 1; i < count; ++i) {
        amplitudes[i] = amplitudes[i - 1] * ratio;
        if (amplitudes[i] > loudest) loudest = amplitudes[i];
    }
    for (int i = 0; i < count; ++i) amplitudes[i] /= loudest;
}

void buildPositions(float ratio, int count, TapFloats& positions) {
    // With the steepest spacing and the most taps, gaps that start at 1 grow
    // past the float range (their sum reaches 2^128). A smaller power-of-two
    // first gap scales every value exactly, so the positions come out the
    // same, only in range.
    for (float firstGap : {1.0f, 0x1p-64f}) {
        positions[0] = 0.0f;
        float gap = firstGap;
        for (int i = 1; i < count; ++i) {
            gap *= ratio;
            positions[i] = positions[i - 1] + gap;
        }
        if (std::isfinite(positions[count - 1])) break;
    }
    const float end = positions[count - 1];
    for (int i = 0; i < count; ++i) positions[i] /= end;
}

void computeTargetTimes(float first, float last, const TapFloats& positions, int count, TapTimes& times) {
    const float span = last - first;
    for (int i = 0; i < count; ++i)
        times[i] = static_cast<int>((first + span * positions[i]) * static_cast<float>(kEchoMemoryLength));
}

}  // namespace ort::echoes
