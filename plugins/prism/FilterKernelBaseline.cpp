// The filter kernel with the target's own instruction set (SSE2 on every
// x86 build): each eight-lane vector is two four-lane halves.
#include "plugins/prism/FilterKernel.h"

#include <emmintrin.h>

#include <type_traits>

#include "core/dsp/Finite.h"
#include "plugins/prism/StateBound.h"

namespace ort::prism::kernel {
namespace baseline {

// An eight-lane vector held as two SSE registers, lanes 0..3 in lo and lanes 4..7 in hi, so every
// operation below runs once per half.
struct Vec {
    __m128 lo;
    __m128 hi;
};
struct Mask {
    __m128 lo;
    __m128 hi;
};

inline Vec splat(float a) { return {_mm_set1_ps(a), _mm_set1_ps(a)}; }
inline Vec load(const float* p) { return {_mm_loadu_ps(p), _mm_loadu_ps(p + 4)}; }
inline void store(float* p, Vec v) {
    _mm_storeu_ps(p, v.lo);
    _mm_storeu_ps(p + 4, v.hi);
}
inline Vec loadHalves(const float* lo, const float* hi) { return {_mm_loadu_ps(lo), _mm_loadu_ps(hi)}; }
inline void storeHalves(float* lo, float* hi, Vec v) {
    _mm_storeu_ps(lo, v.lo);
    _mm_storeu_ps(hi, v.hi);
}
inline Vec operator+(Vec a, Vec b) { return {_mm_add_ps(a.lo, b.lo), _mm_add_ps(a.hi, b.hi)}; }
inline Vec operator-(Vec a, Vec b) { return {_mm_sub_ps(a.lo, b.lo), _mm_sub_ps(a.hi, b.hi)}; }
inline Vec operator*(Vec a, Vec b) { return {_mm_mul_ps(a.lo, b.lo), _mm_mul_ps(a.hi, b.hi)}; }
inline Vec operator-(float a, Vec b) { return splat(a) - b; }
inline Vec operator*(float a, Vec b) { return splat(a) * b; }
// The int32 keep words are loaded as raw bits. An and with an all-ones word keeps a lane's value,
// and an and with zero turns the lane into +0.
inline Mask loadMask(const int32_t* p) {
    const float* f = reinterpret_cast<const float*>(p);
    return {_mm_loadu_ps(f), _mm_loadu_ps(f + 4)};
}
// Lanes 0..3 of keep serve both halves, since NarrowBank masks its even and odd filters of the
// last pair with the same entries.
inline Mask loadMaskHalves(const int32_t* p) {
    const __m128 m = _mm_loadu_ps(reinterpret_cast<const float*>(p));
    return {m, m};
}
inline Vec keepLanes(Vec v, Mask m) { return {_mm_and_ps(v.lo, m.lo), _mm_and_ps(v.hi, m.hi)}; }
// Summing across the halves first, then the upper pair onto the lower pair, then lane 1 onto lane
// 0 keeps the AVX2 path's order, so both paths give the same bits.
inline float laneSum(Vec v) {
    const __m128 h = _mm_add_ps(v.lo, v.hi);             // l0+l4, l1+l5, l2+l6, l3+l7
    const __m128 q = _mm_add_ps(h, _mm_movehl_ps(h, h));  // (l0+l4)+(l2+l6), (l1+l5)+(l3+l7)
    return _mm_cvtss_f32(_mm_add_ss(q, _mm_shuffle_ps(q, q, 1)));
}
// Example: with lanes 1..8, c is 4, 6, 12, 14, and e holds 10 in lane 0 and 26 in lane 2, the sums
// of the two sides.
inline void halfSums(Vec v, float& left, float& right) {
    // l0+l2, l1+l3, l4+l6, l5+l7, then each pair of those summed.
    const __m128 c = _mm_add_ps(_mm_movelh_ps(v.lo, v.hi), _mm_movehl_ps(v.hi, v.lo));
    const __m128 e = _mm_add_ps(c, _mm_shuffle_ps(c, c, _MM_SHUFFLE(2, 3, 0, 1)));
    left = _mm_cvtss_f32(e);
    right = _mm_cvtss_f32(_mm_movehl_ps(e, e));
}

#include "plugins/prism/FilterKernelBody.h"

}  // namespace baseline

void runBaseline(Lanes& lanes, Block& block, int channels, int filters, SummedOutput output) {
    baseline::runKernel(lanes, block, channels, filters, output);
}

}  // namespace ort::prism::kernel
