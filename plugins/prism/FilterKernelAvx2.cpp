// The filter kernel compiled with AVX2 (see cmake/OrtSimd.cmake): one
// register per eight-lane vector.
#include "plugins/prism/FilterKernel.h"

#include <immintrin.h>

#include <type_traits>

#include "core/dsp/Finite.h"
#include "plugins/prism/StateBound.h"

namespace ort::prism::kernel {
namespace avx2 {

// One AVX register holds the kernel's eight lanes, so each vector operation below is a single
// instruction on the whole layout.
struct Vec {
    __m256 v;
};
struct Mask {
    __m256 v;
};

inline Vec splat(float a) { return {_mm256_set1_ps(a)}; }
inline Vec load(const float* p) { return {_mm256_loadu_ps(p)}; }
inline void store(float* p, Vec v) { _mm256_storeu_ps(p, v.v); }
inline Vec loadHalves(const float* lo, const float* hi) { return {_mm256_loadu2_m128(hi, lo)}; }
inline void storeHalves(float* lo, float* hi, Vec v) { _mm256_storeu2_m128(hi, lo, v.v); }
inline Vec operator+(Vec a, Vec b) { return {_mm256_add_ps(a.v, b.v)}; }
inline Vec operator-(Vec a, Vec b) { return {_mm256_sub_ps(a.v, b.v)}; }
inline Vec operator*(Vec a, Vec b) { return {_mm256_mul_ps(a.v, b.v)}; }
inline Vec operator-(float a, Vec b) { return splat(a) - b; }
inline Vec operator*(float a, Vec b) { return splat(a) * b; }
inline Mask loadMask(const int32_t* p) { return {_mm256_loadu_ps(reinterpret_cast<const float*>(p))}; }
// The same four keep words fill both halves, because NarrowBank masks the even filters in lanes
// 0..3 and the odd ones in lanes 4..7 with one shared set of entries.
inline Mask loadMaskHalves(const int32_t* p) {
    const float* f = reinterpret_cast<const float*>(p);
    return {_mm256_loadu2_m128(f, f)};
}
inline Vec keepLanes(Vec v, Mask m) { return {_mm256_and_ps(v.v, m.v)}; }
// Adds the high half onto the low half, then the upper pair onto the lower pair, then lane 1 onto
// lane 0. That gives ((l0 + l4) + (l2 + l6)) + ((l1 + l5) + (l3 + l7)), the baseline path's order.
inline float laneSum(Vec v) {
    const __m128 h = _mm_add_ps(_mm256_castps256_ps128(v.v), _mm256_extractf128_ps(v.v, 1));
    const __m128 q = _mm_add_ps(h, _mm_movehl_ps(h, h));
    return _mm_cvtss_f32(_mm_add_ss(q, _mm_shuffle_ps(q, q, 1)));
}
inline void halfSums(Vec v, float& left, float& right) {
    // Within each half: l0+l2, l1+l3, then those two summed.
    const __m256 c = _mm256_add_ps(v.v, _mm256_permute_ps(v.v, _MM_SHUFFLE(1, 0, 3, 2)));
    const __m256 e = _mm256_add_ps(c, _mm256_permute_ps(c, _MM_SHUFFLE(2, 3, 0, 1)));
    left = _mm_cvtss_f32(_mm256_castps256_ps128(e));
    right = _mm_cvtss_f32(_mm256_extractf128_ps(e, 1));
}

#include "plugins/prism/FilterKernelBody.h"

}  // namespace avx2

void runAvx2(Lanes& lanes, Block& block, int channels, int filters, SummedOutput output) {
    avx2::runKernel(lanes, block, channels, filters, output);
}

}  // namespace ort::prism::kernel
