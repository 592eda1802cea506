// The AVX2 form of the delay-read kernel (compiled with -mavx2, never with
// FMA).
#include "plugins/transit/DelayReadKernel.h"

#include "plugins/transit/DelayReadKernelBody.h"

namespace ort::transit {

void kernels::readBehindAvx2(const float* line, int first, const float* delay, int frames, float gain, float* wet) {
    readBehindBlock(line, first, delay, frames, gain, wet);
}

}  // namespace ort::transit
