// How far Prism's filter states may go. A huge but finite input (1e30, say)
// would leave the resonant filters ringing at a level no output stage can
// use for seconds; a state past the bound is treated like a non-finite one
// and the bank starts again from silence.
#pragma once

namespace ort::prism {

// 120 dB over full scale (1), far beyond anything a host's audio reaches.
constexpr float kStateLimit = 1e6f;

// The filters' input is held to the same bound, so that within the block
// before the reset no state can grow to infinity, whatever the input.
inline float limitedDrive(float drive) {
    if (drive > kStateLimit) return kStateLimit;
    if (drive < -kStateLimit) return -kStateLimit;
    return drive;
}

// False for a value past the bound and for NaN or infinity.
inline bool allWithinLimit(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!(values[i] <= kStateLimit && values[i] >= -kStateLimit)) return false;
    return true;
}

}  // namespace ort::prism
