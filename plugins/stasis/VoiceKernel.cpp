// The baseline (SSE2) form of the steady-voice kernel, and the choice of
// form per block.
#include "plugins/stasis/VoiceKernel.h"

#include "plugins/stasis/VoiceKernelBody.h"

namespace ort::stasis {

void kernels::addSteadyVoiceBaseline(const float* buffer, int32_t writeIndex, double phase, double rate, int frames,
                                     float* wet) {
    addSteadyVoice(buffer, writeIndex, phase, rate, frames, wet);
}

SteadyVoiceKernel steadyVoiceKernel(dsp::SimdPath path) {
#ifdef ORT_HAS_AVX2_PATH
    if (path == dsp::SimdPath::kAvx2) return kernels::addSteadyVoiceAvx2;
#else
    (void)path;
#endif
    return kernels::addSteadyVoiceBaseline;
}

}  // namespace ort::stasis
