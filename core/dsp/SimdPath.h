// Which vector instruction set the engines' kernels use. The library picks
// the widest path the processor offers once, when it is loaded; every path
// computes the same operations in the same order (no contraction), so their
// outputs are bit-identical and only the speed differs.
#pragma once

namespace ort::dsp {

enum class SimdPath : int {
    kBaseline = 0,  // SSE2: every x86 this project builds for has it
    kAvx2 = 1,      // 64-bit x86 builds, on a processor with AVX2
};

// Whether this build and this processor can run a path.
bool simdPathAvailable(SimdPath path);

// The path the kernels take now. A relaxed read: the audio thread calls it
// once per block.
SimdPath simdPath();

// Forces a path (the project's tests compare them); false, and nothing
// changes, when the path is not available.
bool setSimdPath(SimdPath path);

}  // namespace ort::dsp
