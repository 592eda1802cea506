// The AVX2 form of the steady-voice kernel (compiled with -mavx2, never
// with FMA).
#include "plugins/stasis/VoiceKernel.h"

#include "plugins/stasis/VoiceKernelBody.h"

namespace ort::stasis {

void kernels::addSteadyVoiceAvx2(const float* buffer, int32_t writeIndex, double phase, double rate, int frames,
                                 float* wet) {
    addSteadyVoice(buffer, writeIndex, phase, rate, frames, wet);
}

}  // namespace ort::stasis
