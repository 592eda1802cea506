// The baseline (SSE2) form of the delay-read kernel, and the choice of form
// per block.
#include "plugins/transit/DelayReadKernel.h"

#include "plugins/transit/DelayReadKernelBody.h"

namespace ort::transit {

void kernels::readBehindBaseline(const float* line, int first, const float* delay, int frames, float gain,
                                 float* wet) {
    readBehindBlock(line, first, delay, frames, gain, wet);
}

DelayReadKernel delayReadKernel(dsp::SimdPath path) {
#ifdef ORT_HAS_AVX2_PATH
    if (path == dsp::SimdPath::kAvx2) return kernels::readBehindAvx2;
#else
    (void)path;
#endif
    return kernels::readBehindBaseline;
}

}  // namespace ort::transit
