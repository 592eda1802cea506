// The filter bank's per-sample loop as a vector kernel: the filters run side
// by side in vectors of eight lanes, even filters (the left sum) and odd
// filters (the right sum) in separate vectors, so each side's sum over the
// filters is a sum of lanes. The kernel exists once per instruction-set path
// (FilterKernelBody.h compiled twice); both paths do the same operations in
// the same order on the same eight-lane layout, so their outputs are
// bit-identical.
#pragma once

#include <cstdint>

#include "plugins/prism/SummedOutput.h"

namespace ort::prism::kernel {

// The lane count of the layout, the same on every path: the SSE2 path works
// each vector as two halves.
constexpr int kLanes = 8;
// Vector pairs (one even, one odd vector) for the largest bank: 64 filters
// of each parity.
constexpr int kMaxPairs = 8;

// Filter j lives in pair (j / 2) / 8, parity j % 2, lane (j / 2) % 8. The
// mapping does not depend on the filter count, so a filter left out of a
// smaller bank keeps its state for when the bank grows again.
inline int pairOf(int filter) { return (filter / 2) / kLanes; }
inline int slotOf(int filter) { return (pairOf(filter) * 2 + filter % 2) * kLanes + (filter / 2) % kLanes; }

struct Lanes {
    static constexpr int kSlots = kMaxPairs * 2 * kLanes;
    alignas(32) float band[kSlots] = {};
    alignas(32) float low[kSlots] = {};
    // The coefficients filter j integrates with: c_j for the band state,
    // c_j+1 for the low state. Zero in the lanes of the last pair past the
    // bank, which leaves the states there as they are.
    alignas(32) float first[kSlots] = {};
    alignas(32) float second[kSlots] = {};
    // The damping each filter formed its last feedback sum (damping · band
    // + low) with. The kernel forms that sum again at the start of a block
    // rather than storing it every sample; a filter that sat out blocks
    // with another resonance still gets the very sum it left with.
    alignas(32) float sumDamping[kSlots] = {};
    // All bits set in the lanes of the last pair that hold filters of the
    // bank, for either parity; their outputs alone enter the sums.
    alignas(32) int32_t keep[kLanes] = {};
};

// One block: what the kernel reads, and the running values it carries on.
struct Block {
    const float* first = nullptr;   // feeds the filters and the left dry path
    const float* second = nullptr;  // stereo build: the right dry path
    float* out1 = nullptr;
    float* out2 = nullptr;
    int frames = 0;
    bool accumulate = false;
    bool oneBuffer = false;  // mono build: both outputs are one buffer

    int16_t noiseWord = 1;
    float gain = 0.0f;
    float gainTarget = 0.0f;
    float wet = 0.0f;
    float wetTarget = 0.0f;
    float inputScaling = 1.0f;
    float damping = 0.4f;
    float share = 0.0f;

    // Out: the highest finite left sum of the block, at least 0.
    float peak = 0.0f;
};

// Runs the first `filters` (2..2 * 64, even) filters over the block; mono or
// stereo output stage by `channels`.
using Run = void (*)(Lanes& lanes, Block& block, int channels, int filters, SummedOutput output);

void runBaseline(Lanes& lanes, Block& block, int channels, int filters, SummedOutput output);
#if defined(ORT_HAS_AVX2_PATH)
void runAvx2(Lanes& lanes, Block& block, int channels, int filters, SummedOutput output);
#endif

}  // namespace ort::prism::kernel
