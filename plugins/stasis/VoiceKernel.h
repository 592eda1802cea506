// The time-major kernel for Stasis voices that play at full level inside
// their segment for a whole stretch of frames: such a voice's phase after t
// frames is exactly phase + t·rate (see StasisEngine.cpp for when), so its
// reads can be computed for many frames at once. Each path's kernel does the
// same double and float operations as the per-frame read, so the sums are
// bit-identical to it and to each other.
#pragma once

#include <cstdint>

#include "core/dsp/SimdPath.h"

namespace ort::stasis {

// Adds to wet[t], for t in 0..frames−1, the interpolated sample at
// writeIndex + phase + (t + 1)·rate (wrapped once into the buffer) of a
// buffer of kBufferLength samples. That position stays below twice the
// buffer's length.
using SteadyVoiceKernel = void (*)(const float* buffer, int32_t writeIndex, double phase, double rate, int frames,
                                   float* wet);

SteadyVoiceKernel steadyVoiceKernel(dsp::SimdPath path);

namespace kernels {
void addSteadyVoiceBaseline(const float* buffer, int32_t writeIndex, double phase, double rate, int frames,
                            float* wet);
#ifdef ORT_HAS_AVX2_PATH
void addSteadyVoiceAvx2(const float* buffer, int32_t writeIndex, double phase, double rate, int frames, float* wet);
#endif
}  // namespace kernels

}  // namespace ort::stasis
