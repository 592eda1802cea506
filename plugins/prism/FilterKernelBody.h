// The body of the filter kernel, compiled once per instruction-set path
// (FilterKernelBaseline.cpp, FilterKernelAvx2.cpp) inside that file's
// namespace, after the file has defined the eight-lane vector Vec, its mask
// Mask and their operations for its instruction set:
//   splat                one float in every lane
//   load, store          eight lanes at a pointer
//   loadHalves,          lanes 0..3 from one pointer, 4..7 from another
//   storeHalves
//   + - *                lane by lane, also with a float on the left
//   loadMask,            the lanes of a mask kept, the others +0 (a mask
//   loadMaskHalves,      from eight lanes, or lanes 0..3 twice)
//   keepLanes
//   laneSum              ((l0 + l4) + (l2 + l6)) + ((l1 + l5) + (l3 + l7))
//   halfSums             (l0 + l2) + (l1 + l3) and (l4 + l6) + (l5 + l7)
// The smallest banks take four-lane SSE operations on every path.
//
// The body calls no inline function from another header but intrinsics and
// the input cleaning, which are always inlined: the linker keeps one copy of
// any other inline function for the whole library, and a copy compiled for
// AVX2 must never run on the baseline path.
//
// Per frame, exactly as the plain loop: clean the inputs, advance the noise
// word and the glides, drive every filter, sum the chosen output of the even
// filters (left) and of the odd ones (right), cross-mix, mix with the dry
// input. The filter states take the same operations in the same order as in
// the plain loop and so keep the same bits; only the sums over the filters
// run in another order: per lane over the vector pairs, then over the lanes
// as a tree.

constexpr float kGainGlide = 0.001f;
constexpr float kWetGlide = 0.0005f;

inline __attribute__((always_inline)) float cleaned(float x) { return dsp::cleanSample(x); }

inline __attribute__((always_inline)) float driveWithinLimit(float drive) {
    if (drive > kStateLimit) return kStateLimit;
    if (drive < -kStateLimit) return -kStateLimit;
    return drive;
}

// One filter vector's step: the states in place, the summed output back.
template <SummedOutput Output, class V>
inline __attribute__((always_inline)) V filterStep(V& band, V& low, const V& feedbackDamping, float drive,
                                                   const V& c0, const V& c1) {
    const V high = drive - (feedbackDamping * band + low);
    band = band + c0 * high;
    low = low + c1 * band;
    if constexpr (Output == SummedOutput::LowPass)
        return low;
    else if constexpr (Output == SummedOutput::BandPass)
        return band;
    else
        return high;
}

// Pairs vector pairs (even and odd filters apart), each side summed per lane
// in pair order, then over its eight lanes. The last pair's lanes past the
// bank are masked out of the sums.
template <int Pairs, SummedOutput Output>
class WideBank {
public:
    explicit WideBank(const Lanes& lanes) : lanes(lanes), keep(loadMask(lanes.keep)) {
        for (int v = 0; v < Pairs; ++v)
            for (int p = 0; p < 2; ++p) {
                band[v][p] = load(lanes.band + offset(v, p));
                low[v][p] = load(lanes.low + offset(v, p));
            }
    }

    template <bool FirstFrame>
    inline __attribute__((always_inline)) void step(float drive, float damping, float& left, float& right) {
        const Vec a = splat(damping);
        Vec sums[2];
#pragma GCC unroll 8
        for (int v = 0; v < Pairs; ++v)
#pragma GCC unroll 2
            for (int p = 0; p < 2; ++p) {
                Vec out = filterStep<Output>(band[v][p], low[v][p],
                                             FirstFrame ? load(lanes.sumDamping + offset(v, p)) : a, drive,
                                             load(lanes.first + offset(v, p)), load(lanes.second + offset(v, p)));
                if (v == Pairs - 1) out = keepLanes(out, keep);
                sums[p] = v == 0 ? out : sums[p] + out;
            }
        left = laneSum(sums[0]);
        right = laneSum(sums[1]);
    }

    void save(Lanes& to) const {
        for (int v = 0; v < Pairs; ++v)
            for (int p = 0; p < 2; ++p) {
                store(to.band + offset(v, p), band[v][p]);
                store(to.low + offset(v, p), low[v][p]);
            }
    }

private:
    static constexpr int offset(int pair, int parity) { return (2 * pair + parity) * kLanes; }

    const Lanes& lanes;
    const Mask keep;
    Vec band[Pairs][2];
    Vec low[Pairs][2];
};

// A bank of at most four filters a side in one vector: the even filters in
// lanes 0..3, the odd ones in 4..7, coefficients held for the block. Its
// sums are the wide form's with the masked lanes left out, which add +0.
template <SummedOutput Output>
class NarrowBank {
public:
    explicit NarrowBank(const Lanes& lanes)
        : band(loadHalves(lanes.band, lanes.band + kLanes)),
          low(loadHalves(lanes.low, lanes.low + kLanes)),
          c0(loadHalves(lanes.first, lanes.first + kLanes)),
          c1(loadHalves(lanes.second, lanes.second + kLanes)),
          sumDamping(loadHalves(lanes.sumDamping, lanes.sumDamping + kLanes)),
          keep(loadMaskHalves(lanes.keep)) {}

    template <bool FirstFrame>
    inline __attribute__((always_inline)) void step(float drive, float damping, float& left, float& right) {
        const Vec a = FirstFrame ? sumDamping : splat(damping);
        halfSums(keepLanes(filterStep<Output>(band, low, a, drive, c0, c1), keep), left, right);
    }

    void save(Lanes& to) const {
        storeHalves(to.band, to.band + kLanes, band);
        storeHalves(to.low, to.low + kLanes, low);
    }

private:
    Vec band;
    Vec low;
    const Vec c0;
    const Vec c1;
    const Vec sumDamping;
    const Mask keep;
};

// Four lanes, the same SSE operations on every path, for the smallest banks.
struct Vec4 {
    __m128 v;
};
inline Vec4 operator+(Vec4 a, Vec4 b) { return {_mm_add_ps(a.v, b.v)}; }
inline Vec4 operator*(Vec4 a, Vec4 b) { return {_mm_mul_ps(a.v, b.v)}; }
inline Vec4 operator-(float a, Vec4 b) { return {_mm_sub_ps(_mm_set1_ps(a), b.v)}; }

// Lanes 0, 1 of the even vector and lanes 0, 1 of the odd one, side by side.
inline Vec4 loadTwoPairs(const float* even) {
    const __m128 e = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(even)));
    const __m128 o = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(even + kLanes)));
    return {_mm_movelh_ps(e, o)};
}
inline void storeTwoPairs(float* even, Vec4 x) {
    _mm_storel_pi(reinterpret_cast<__m64*>(even), x.v);
    _mm_storeh_pi(reinterpret_cast<__m64*>(even + kLanes), x.v);
}

// A bank of at most two filters a side in four lanes: even filters in lanes
// 0 and 1, odd ones in 2 and 3. Its sums are l0 + l1 and l2 + l3: the wide
// form's with the masked lanes left out.
template <SummedOutput Output>
class TinyBank {
public:
    explicit TinyBank(const Lanes& lanes)
        : band(loadTwoPairs(lanes.band)),
          low(loadTwoPairs(lanes.low)),
          c0(loadTwoPairs(lanes.first)),
          c1(loadTwoPairs(lanes.second)),
          sumDamping(loadTwoPairs(lanes.sumDamping)),
          keep(_mm_castpd_ps(_mm_load1_pd(reinterpret_cast<const double*>(lanes.keep)))) {}

    template <bool FirstFrame>
    inline __attribute__((always_inline)) void step(float drive, float damping, float& left, float& right) {
        const Vec4 a = FirstFrame ? sumDamping : Vec4{_mm_set1_ps(damping)};
        const __m128 out = _mm_and_ps(filterStep<Output>(band, low, a, drive, c0, c1).v, keep);
        const __m128 sums = _mm_add_ps(out, _mm_shuffle_ps(out, out, _MM_SHUFFLE(2, 3, 0, 1)));
        left = _mm_cvtss_f32(sums);
        right = _mm_cvtss_f32(_mm_movehl_ps(sums, sums));
    }

    void save(Lanes& to) const {
        storeTwoPairs(to.band, band);
        storeTwoPairs(to.low, low);
    }

private:
    Vec4 band;
    Vec4 low;
    const Vec4 c0;
    const Vec4 c1;
    const Vec4 sumDamping;
    const __m128 keep;
};

template <int Channels, class Bank>
void runBlock(Lanes& lanes, Block& block) {
    Bank bank(lanes);

    const float* const first = block.first;
    const float* const second = block.second;
    float* const out1 = block.out1;
    float* const out2 = block.out2;
    const bool accumulate = block.accumulate;
    const bool oneBuffer = block.oneBuffer;
    uint16_t word = static_cast<uint16_t>(block.noiseWord);
    float gain = block.gain;
    float wet = block.wet;
    const float gainTarget = block.gainTarget;
    const float wetTarget = block.wetTarget;
    // A glide whose step rounds away stays where it is for the whole block
    // (its target is fixed for the block): skipping it changes no bit.
    const bool gainMoves = gain + (gainTarget - gain) * kGainGlide != gain;
    const bool wetMoves = wet + (wetTarget - wet) * kWetGlide != wet;
    const float scaling = block.inputScaling;
    const float a = block.damping;
    const float s = block.share;
    float peak = 0.0f;

    // One frame; the first of the block forms each filter's feedback sum
    // with the damping that filter last used.
    const auto frame = [&](int i, auto firstFrame) {
        const float input = cleaned(first[i]);
        float secondInput = 0.0f;
        if constexpr (Channels == 2) secondInput = cleaned(second[i]);
        word = static_cast<uint16_t>(3u * word);
        const float n = static_cast<float>(static_cast<int16_t>(word)) * 1e-15f;
        if (gainMoves) gain += (gainTarget - gain) * kGainGlide;
        if (wetMoves) wet += (wetTarget - wet) * kWetGlide;
        const float drive = driveWithinLimit((input + n) * gain * scaling);

        float sumLeft;
        float sumRight;
        bank.template step<decltype(firstFrame)::value>(drive, a, sumLeft, sumRight);

        // Only finite sums reach the meter: the host reads it as an integer,
        // which an infinity cannot become.
        if (sumLeft > peak && sumLeft <= __FLT_MAX__) peak = sumLeft;

        const float mixedLeft = (1.0f - s) * sumLeft + s * sumRight;
        const float mixedRight = (1.0f - s) * sumRight + s * sumLeft;
        const float dry = 1.0f - wet;
        float left;
        float right = 0.0f;
        if constexpr (Channels == 1) {
            if (oneBuffer) {
                left = wet * (mixedLeft + mixedRight) + dry * (input + n);
            } else {
                left = wet * mixedLeft + dry * (input + n);
                right = wet * mixedRight + dry * (input + n);
            }
        } else {
            left = wet * mixedLeft + dry * (input + n);
            right = wet * mixedRight + dry * (secondInput + n);
        }
        if (accumulate) {
            out1[i] += left;
            if (!oneBuffer) out2[i] += right;
        } else {
            out1[i] = left;
            if (!oneBuffer) out2[i] = right;
        }
    };

    if (block.frames > 0) frame(0, std::true_type{});
    for (int i = 1; i < block.frames; ++i) frame(i, std::false_type{});

    bank.save(lanes);
    block.noiseWord = static_cast<int16_t>(word);
    block.gain = gain;
    block.wet = wet;
    block.peak = peak;
}

template <int Channels, SummedOutput Output>
void runPairs(Lanes& lanes, Block& block, int filters) {
    if (filters <= 4) return runBlock<Channels, TinyBank<Output>>(lanes, block);
    if (filters <= 8) return runBlock<Channels, NarrowBank<Output>>(lanes, block);
    const int pairs = (filters / 2 + kLanes - 1) / kLanes;
    switch (pairs) {
        case 1: return runBlock<Channels, WideBank<1, Output>>(lanes, block);
        case 2: return runBlock<Channels, WideBank<2, Output>>(lanes, block);
        case 3: return runBlock<Channels, WideBank<3, Output>>(lanes, block);
        case 4: return runBlock<Channels, WideBank<4, Output>>(lanes, block);
        default: break;
    }
    // Only the stereo build has more than four pairs (32 filters a side).
    if constexpr (Channels == 2) {
        switch (pairs) {
            case 5: return runBlock<Channels, WideBank<5, Output>>(lanes, block);
            case 6: return runBlock<Channels, WideBank<6, Output>>(lanes, block);
            case 7: return runBlock<Channels, WideBank<7, Output>>(lanes, block);
            case 8: return runBlock<Channels, WideBank<8, Output>>(lanes, block);
            default: break;
        }
    }
}

template <int Channels>
void runChannels(Lanes& lanes, Block& block, int filters, SummedOutput output) {
    switch (output) {
        case SummedOutput::LowPass: return runPairs<Channels, SummedOutput::LowPass>(lanes, block, filters);
        case SummedOutput::BandPass: return runPairs<Channels, SummedOutput::BandPass>(lanes, block, filters);
        case SummedOutput::HighPass: return runPairs<Channels, SummedOutput::HighPass>(lanes, block, filters);
    }
}

inline void runKernel(Lanes& lanes, Block& block, int channels, int filters, SummedOutput output) {
    if (channels == 1)
        runChannels<1>(lanes, block, filters, output);
    else
        runChannels<2>(lanes, block, filters, output);
}
