/*
 * Allocates the memory with nothrow new, so a failure leaves it null, and zeroes it only when
 * allocated.
 */
#include "plugins/echoes/EchoMemory.h"

#include <algorithm>
#include <new>

namespace ort::echoes {

EchoMemory::EchoMemory() : samples(new (std::nothrow) float[kEchoMemoryLength]) { clear(); }

void EchoMemory::clear() {
    if (samples) std::fill_n(samples.get(), kEchoMemoryLength, 0.0f);
}

}  // namespace ort::echoes
