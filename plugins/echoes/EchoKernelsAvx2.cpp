// The echo kernels on eight-float vectors; built with -mavx2 on 64-bit x86
// only (see cmake/OrtSimd.cmake).
#include "plugins/echoes/EchoKernelBody.h"
#include "plugins/echoes/EchoKernels.h"

#include <cstdint>

namespace ort::echoes {

using Vector8 = float __attribute__((vector_size(32)));
using Ints8 = int32_t __attribute__((vector_size(32)));
using Words8 = uint32_t __attribute__((vector_size(32)));
using Halves16 = uint16_t __attribute__((vector_size(32)));

extern const EchoKernels kAvx2EchoKernels;
const EchoKernels kAvx2EchoKernels{kernel::oneMemory<Vector8>, kernel::twoMemories<Vector8>,
                                   kernel::clean<Vector8, Ints8>, kernel::mix<Vector8, Ints8, Words8, Halves16>};

}  // namespace ort::echoes
