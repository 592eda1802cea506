// The echo kernels on four-float vectors (SSE2, which every x86 build has),
// and the choice between them and the wider ones.
#include "plugins/echoes/EchoKernelBody.h"
#include "plugins/echoes/EchoKernels.h"

#include <cstdint>

namespace ort::echoes {

using Vector4 = float __attribute__((vector_size(16)));
using Ints4 = int32_t __attribute__((vector_size(16)));
using Words4 = uint32_t __attribute__((vector_size(16)));
using Halves8 = uint16_t __attribute__((vector_size(16)));

#ifdef ORT_HAS_AVX2_PATH
extern const EchoKernels kAvx2EchoKernels;
#endif

namespace {
const EchoKernels kBaselineEchoKernels{kernel::oneMemory<Vector4>, kernel::twoMemories<Vector4>,
                                       kernel::clean<Vector4, Ints4>, kernel::mix<Vector4, Ints4, Words4, Halves8>};
}  // namespace

const EchoKernels& echoKernels(dsp::SimdPath path) {
#ifdef ORT_HAS_AVX2_PATH
    if (path == dsp::SimdPath::kAvx2) return kAvx2EchoKernels;
#else
    (void)path;
#endif
    return kBaselineEchoKernels;
}

}  // namespace ort::echoes
