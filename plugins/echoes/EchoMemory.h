// One channel's circular echo memory: kEchoMemoryLength floats, allocated
// once when the effect is built. Allocation failure is reported by ok()
// rather than thrown, because the host must be told "no effect", not crash.
#pragma once

#include "plugins/echoes/EchoSizes.h"

#include <memory>

namespace ort::echoes {

class EchoMemory {
public:
    EchoMemory();

    bool ok() const { return samples != nullptr; }
    void clear();

    // Positions wrap, so any integer names a sample inside the memory.
    float& at(int position) { return samples[static_cast<unsigned>(position) & kEchoMemoryMask]; }
    float at(int position) const { return samples[static_cast<unsigned>(position) & kEchoMemoryMask]; }
    // Positions 0..kEchoMemoryLength-1 in order, for reads across a stretch
    // that does not wrap.
    const float* data() const { return samples.get(); }
    float* data() { return samples.get(); }

private:
    std::unique_ptr<float[]> samples;
};

}  // namespace ort::echoes
