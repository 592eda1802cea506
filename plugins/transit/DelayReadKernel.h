// The SIMD pass of the Transit engine: a block's reads from a delay line,
// once the block's samples are in it. Each path's kernel does the same float
// operations as DelayLine::readBehind, so the results are bit-identical to
// it and to each other.
#pragma once

#include "core/dsp/SimdPath.h"

namespace ort::transit {

// wet[t] = gain × the line's sample delay[t] behind position (first + t),
// interpolated, for t in 0..frames−1. Positions wrap at the line's length;
// every delay is a finite number in 0..16384.
using DelayReadKernel = void (*)(const float* line, int first, const float* delay, int frames, float gain,
                                 float* wet);

DelayReadKernel delayReadKernel(dsp::SimdPath path);

namespace kernels {
void readBehindBaseline(const float* line, int first, const float* delay, int frames, float gain, float* wet);
#ifdef ORT_HAS_AVX2_PATH
void readBehindAvx2(const float* line, int first, const float* delay, int frames, float gain, float* wet);
#endif
}  // namespace kernels

}  // namespace ort::transit
