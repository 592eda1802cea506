// The body of the steady-voice kernel, included once by each path's source
// file: VoiceKernel.cpp with the target's own flags (SSE2), and
// VoiceKernelAvx2.cpp with -mavx2, which adds the permuted loads. Everything
// here has internal linkage, so the two compilations never meet.
#pragma once

#include <cstdint>

#ifdef __AVX2__
#include <immintrin.h>
#endif

#include "plugins/stasis/StasisEngine.h"

namespace ort::stasis {
namespace {

typedef double Doubles4 __attribute__((vector_size(32)));
typedef long long Masks4 __attribute__((vector_size(32)));
typedef int Ints4 __attribute__((vector_size(16)));
typedef float Floats4 __attribute__((vector_size(16)));

constexpr double kLength = static_cast<double>(kBufferLength);

// The same steps as the engine's per-frame read, one frame.
inline float readAt(const float* buffer, double r) {
    if (r >= kLength) r -= kLength;
    const int i = static_cast<int>(r);
    const double f = r - i;
    const float x0 = buffer[i & kBufferMask];
    const float x1 = buffer[(i + 1) & kBufferMask];
    return static_cast<float>(x0 + (x1 - x0) * f);
}

// Buffer positions of four frames, wrapped once, split into whole sample
// and fraction.
inline void positions(Doubles4 r, Ints4& whole, Doubles4& fraction) {
    const Doubles4 length = {kLength, kLength, kLength, kLength};
    const Masks4 past = r >= length;
    r = r - reinterpret_cast<Doubles4>(past & reinterpret_cast<Masks4>(length));
    whole = __builtin_convertvector(r, Ints4);
    fraction = r - __builtin_convertvector(whole, Doubles4);
}

// x0 + (x1 − x0)·f with the difference in float and the rest in double.
inline Floats4 interpolate(Floats4 x0, Floats4 x1, Doubles4 fraction) {
    const Doubles4 value =
        __builtin_convertvector(x0, Doubles4) + __builtin_convertvector(x1 - x0, Doubles4) * fraction;
    return __builtin_convertvector(value, Floats4);
}

inline Floats4 gatherFour(const float* buffer, Ints4 whole, Doubles4 fraction) {
    Floats4 x0, x1;
    for (int k = 0; k < 4; ++k) {
        x0[k] = buffer[whole[k] & kBufferMask];
        x1[k] = buffer[(whole[k] + 1) & kBufferMask];
    }
    return interpolate(x0, x1, fraction);
}

#ifdef __AVX2__
// Eight frames whose samples lie in one stretch of 16 (a rate up to about
// 1.8): two loads and permutes instead of sixteen single loads.
inline bool permutedEight(const float* buffer, Ints4 lowWhole, Ints4 highWhole, Doubles4 lowFraction,
                          Doubles4 highFraction, float* wet) {
    const int first = lowWhole[0];
    const int last = highWhole[3];
    // Falling indices mean the stretch wraps around the buffer's end.
    if (last < first || last - first > 14 || first + 16 > kBufferLength) return false;
    const __m256i whole = _mm256_set_m128i(reinterpret_cast<__m128i>(highWhole), reinterpret_cast<__m128i>(lowWhole));
    const __m256i offset0 = _mm256_sub_epi32(whole, _mm256_set1_epi32(first));
    const __m256i offset1 = _mm256_add_epi32(offset0, _mm256_set1_epi32(1));
    const __m256 low = _mm256_loadu_ps(buffer + first);
    const __m256 high = _mm256_loadu_ps(buffer + first + 8);
    const __m256i seven = _mm256_set1_epi32(7);
    const __m256 x0 = _mm256_blendv_ps(_mm256_permutevar8x32_ps(low, offset0), _mm256_permutevar8x32_ps(high, offset0),
                                       _mm256_castsi256_ps(_mm256_cmpgt_epi32(offset0, seven)));
    const __m256 x1 = _mm256_blendv_ps(_mm256_permutevar8x32_ps(low, offset1), _mm256_permutevar8x32_ps(high, offset1),
                                       _mm256_castsi256_ps(_mm256_cmpgt_epi32(offset1, seven)));
    const Floats4 lowValue =
        interpolate(reinterpret_cast<Floats4>(_mm256_castps256_ps128(x0)),
                    reinterpret_cast<Floats4>(_mm256_castps256_ps128(x1)), lowFraction);
    const Floats4 highValue =
        interpolate(reinterpret_cast<Floats4>(_mm256_extractf128_ps(x0, 1)),
                    reinterpret_cast<Floats4>(_mm256_extractf128_ps(x1, 1)), highFraction);
    const __m256 sum = _mm256_add_ps(_mm256_loadu_ps(wet),
                                     _mm256_set_m128(reinterpret_cast<__m128>(highValue), reinterpret_cast<__m128>(lowValue)));
    _mm256_storeu_ps(wet, sum);
    return true;
}
#endif

inline void addSteadyVoice(const float* buffer, int32_t writeIndex, double phase, double rate, int frames,
                           float* wet) {
    const double start = static_cast<double>(writeIndex);
    const Doubles4 rates = {rate, rate, rate, rate};
    const Doubles4 starts = {start, start, start, start};
    const Doubles4 phases = {phase, phase, phase, phase};
    Doubles4 steps = {1.0, 2.0, 3.0, 4.0};
    const Doubles4 four = {4.0, 4.0, 4.0, 4.0};
    int t = 0;
    for (; t + 8 <= frames; t += 8) {
        // Phases and rates on the exact grid: phase + n·rate is the running sum.
        const Doubles4 lowR = starts + (phases + steps * rates);
        steps += four;
        const Doubles4 highR = starts + (phases + steps * rates);
        steps += four;
        Ints4 lowWhole, highWhole;
        Doubles4 lowFraction, highFraction;
        positions(lowR, lowWhole, lowFraction);
        positions(highR, highWhole, highFraction);
#ifdef __AVX2__
        if (permutedEight(buffer, lowWhole, highWhole, lowFraction, highFraction, wet + t)) continue;
#endif
        Floats4 sum;
        __builtin_memcpy(&sum, wet + t, sizeof sum);
        sum += gatherFour(buffer, lowWhole, lowFraction);
        __builtin_memcpy(wet + t, &sum, sizeof sum);
        __builtin_memcpy(&sum, wet + t + 4, sizeof sum);
        sum += gatherFour(buffer, highWhole, highFraction);
        __builtin_memcpy(wet + t + 4, &sum, sizeof sum);
    }
    for (; t < frames; ++t) wet[t] += readAt(buffer, start + (phase + static_cast<double>(t + 1) * rate));
}

}  // namespace
}  // namespace ort::stasis
