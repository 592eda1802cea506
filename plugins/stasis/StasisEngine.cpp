/*
 * Runs the Stasis audio engine. While live it records input plus a noise word into one ring buffer
 * per channel and passes it through; once captured, pairs of voices loop segments of the frozen
 * buffer at their own rates, with 1000-frame envelope fades, and the result is mixed with the dry
 * input. process splits each block into live and captured runs: switching capture on fades the
 * recorded input out and then the voices in, and switching it off fades the voices out. Captured
 * runs are rendered in chunks. Voices that stay steady through a chunk go through a SIMD kernel,
 * the rest go frame by frame, and the sums keep the per-frame order. The user interface sees the
 * engine through relaxed atomics (captureView, writeView, vu) and through storeShared/loadShared
 * on the buffers, which overview reads for the waveform.
 */
#include "plugins/stasis/StasisEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "core/dsp/Finite.h"
#include "core/dsp/SharedSample.h"
#include "core/dsp/Glide.h"
#include "core/dsp/SimdPath.h"

namespace ort::stasis {
namespace {

// Every envelope and capture fade moves by this much per frame, so a full fade from 0 to 1 or back
// takes about 1000 frames.
constexpr float kFadeStep = 0.001f;
constexpr float kSmoothing = 0.0005f;

// Whether a glide still moves its value: once the step rounds away it stays
// where it is for as long as its target does.
bool stillMoving(float value, float target) {
    // Takes one trial step on a copy; the bitwise compare catches a step too small to change the
    // float, which lets recordLive skip that glide for a whole block whose target cannot change.
    float next = value;
    dsp::glide(next, target, kSmoothing);
    return std::memcmp(&next, &value, sizeof value) != 0;
}

// Phases and rates that are whole multiples of 2^-35 below 2^18 add without
// rounding in double (at most 53 bits), so a voice's phase after t steps is
// then exactly phase + t·rate, whatever the order of the additions.
bool onExactGrid(double x) {
    // Multiplying by 2^35 is exact in double, so the product is whole just when x is a multiple of
    // 2^-35.
    const double scaled = x * 34359738368.0;
    return std::fabs(x) < 262144.0 && scaled == std::floor(scaled);
}

}  // namespace

template <int Channels>
StasisEngine<Channels>::StasisEngine(Random& random) : random(random) {
    for (auto& buffer : buffers) {
        // The nothrow allocation turns a failed allocation into a null buffer instead of an
        // exception.
        buffer.reset(new (std::nothrow) float[kBufferLength]);
        if (!buffer) {
            // One failed buffer releases all of them, so a partly allocated engine never exists.
            for (auto& b : buffers) b.reset();
            return;
        }
    }
    // Zeroes the buffers, because new float[] leaves their contents unset.
    suspend();
}

template <int Channels>
void StasisEngine<Channels>::setVoiceCount(int voices) {
    // Rounds down to an even count and then clamps, so 7 becomes 6 (pairs 3) and 0 or 1 become 2.
    voices = std::clamp(voices & ~1, 2, kMaxVoices);
    // Scales the output down as voices are added: 2 voices give 1.0, 8 voices give 0.25^0.65,
    // about 0.406.
    levelComp = std::pow(2.0f / static_cast<float>(voices), 0.65f);
    // Only growth draws new starts, ends and rates, and it draws them for every voice; pairs is
    // raised first so the loops reach the new voices.
    if (voices > 2 * pairs) {
        pairs = voices / 2;
        newStarts();
        newEnds();
        newRates();
    }
    // Shrinking only lowers pairs, so the remaining voices keep their segments and phases.
    pairs = voices / 2;
}

template <int Channels>
void StasisEngine<Channels>::newStarts() {
    for (int v = 0; v < 2 * pairs; ++v) voices[v].start = startFor();
}

template <int Channels>
void StasisEngine<Channels>::newEnds() {
    for (int v = 0; v < 2 * pairs; ++v) voices[v].end = endFor();
}

template <int Channels>
void StasisEngine<Channels>::newRates() {
    for (int v = 0; v < 2 * pairs; ++v) voices[v].rate = rateFor(v);
}

template <int Channels>
float StasisEngine<Channels>::rateFor(int v) {
    // pitchValue 0..1 maps to about -48..+24 semitones; at 2/3 it is 0, which gives a base rate of
    // 1.
    const float semitones = -48.00000001f + 72.00000001f * pitchValue;
    const float base = std::pow(2.0f, semitones / 12.0f);
    // Each voice index adds 0.05·offsetValue, so with offset 1 voice 3 runs 0.15 faster;
    // ranpitchValue scales a random spread around the base.
    const float rate = base + 0.05f * offsetValue * static_cast<float>(v) + (uniform() - 0.5f) * ranpitchValue;
    // The clamp keeps rates non-negative, which steadyFor relies on so that a phase only rises.
    return std::max(0.0f, rate);
}

template <int Channels>
void StasisEngine<Channels>::setCaptured(bool on) {
    // captured changes at once, while the request flag starts the fade that the render paths run
    // and then clear.
    captured = on;
    if (on) captureOnRequest = true;
    else captureOffRequest = true;
    publishViews();
}

template <int Channels>
void StasisEngine<Channels>::publishViews() {
    // lit is what the switch should show: captured and not switching off, or live with a switch-on
    // pending.
    const bool lit = (captured && !captureOffRequest) || (!captured && captureOnRequest);
    // Relaxed stores suffice because the editor only polls these values; they order nothing else.
    captureView.store((captured ? kViewCaptured : 0u) | (lit ? kViewLit : 0u), std::memory_order_relaxed);
    writeView.store(writeIndex, std::memory_order_relaxed);
}

template <int Channels>
void StasisEngine<Channels>::loadBuffer(int channel, const float* samples) {
    // Bad channels, absent buffers and null sources are ignored; a valid source must hold
    // kBufferLength samples.
    if (channel < 0 || channel >= Channels || !buffers[channel] || !samples) return;
    for (int i = 0; i < kBufferLength; ++i) dsp::storeShared(&buffers[channel][i], dsp::cleanSample(samples[i]));
}

template <int Channels>
void StasisEngine<Channels>::setCaptureState(int32_t index, bool on) {
    // A restored state drops any fade in progress and starts at full gain.
    captureOnRequest = false;
    captureOffRequest = false;
    fadeGain = 1.0f;
    captured = on;
    // An index read from a stream is only ever a position inside the buffer.
    writeIndex = on ? (index & kBufferMask) : 0;
    publishViews();
}

template <int Channels>
void StasisEngine<Channels>::resetVoices() {
    // Zero smoothing makes the wet mix and gain glide up from silence after a reset.
    smoothedGain = 0.0f;
    smoothedWet = 0.0f;
    for (Voice& v : voices) v = Voice{};
}

template <int Channels>
void StasisEngine<Channels>::resetPhases() {
    for (int v = 0; v < 2 * pairs; ++v) voices[v].phase = voices[v].start;
}

template <int Channels>
void StasisEngine<Channels>::randomPhases() {
    for (int v = 0; v < 2 * pairs; ++v) {
        const float u = uniform();
        // u = 0 puts the phase at the segment's end and u = 1 at its start, so each phase lands
        // between them.
        voices[v].phase = (1.0f - u) * voices[v].end + u * voices[v].start;
    }
}

template <int Channels>
void StasisEngine<Channels>::suspend() {
    for (auto& buffer : buffers)
        if (buffer) std::fill(buffer.get(), buffer.get() + kBufferLength, 0.0f);
}

template <int Channels>
float StasisEngine<Channels>::read(int channel, double phase) const {
    // A voice's phase is relative to the write position, so phase 0 reads the newest sample.
    double r = static_cast<double>(writeIndex) + phase;
    // A voice fading out past the end of a segment near the buffer's end can
    // run more than a whole buffer ahead: wrap it fully so no read leaves
    // the buffer. Positions inside keep their exact arithmetic.
    if (r >= kBufferLength) {
        r -= kBufferLength;
        if (r >= kBufferLength) r = std::fmod(r, static_cast<double>(kBufferLength));
    }
    const int i = static_cast<int>(r);
    // Linear interpolation: r = 10.25 gives 0.75·b[10] + 0.25·b[11], and the mask makes the last
    // index interpolate towards index 0.
    const double f = r - i;
    const float* b = buffers[channel].get();
    const float x0 = b[i & kBufferMask];
    const float x1 = b[(i + 1) & kBufferMask];
    return static_cast<float>(x0 + (x1 - x0) * f);
}

template <int Channels>
float StasisEngine<Channels>::stepVoice(int v) {
    Voice& voice = voices[v];
    // The phase advances before the envelope, so the bounds test below sees the new position.
    voice.phase += voice.rate;
    // An envelope below 1 is fading, either in or out, by the sign of step.
    if (voice.envelope != 1.0f) {
        voice.envelope += voice.step;
        if (voice.envelope > 1.0f) {
            voice.envelope = 1.0f;
        } else if (voice.envelope < 0.0f) {
            voice.envelope = 0.0f;
            // With randurRange at 0 the segment stays fixed, and a restart only rewinds to start;
            // otherwise each restart draws a new segment.
            if (randurRange != 0.0f) {
                voice.start = startFor();
                voice.end = endFor();
            }
            voice.phase = voice.start;
            voice.step = kFadeStep;
        }
    }
    // A voice at full level that leaves its segment begins a 1000-frame fade-out.
    if (voice.envelope == 1.0f && (voice.phase > voice.end || voice.phase < voice.start)) {
        voice.step = -kFadeStep;
        // The first fade step is taken now, so the next frame already sees an envelope below 1 and
        // keeps fading.
        voice.envelope += voice.step;
    }
    // Even voices feed the left channel, odd ones the right; the mono
    // build's voices all read its one buffer.
    const int channel = Channels == 2 ? (v & 1) : 0;
    return read(channel, voice.phase) * voice.envelope;
}

template <int Channels>
bool StasisEngine<Channels>::steadyFor(const Voice& voice, int frames) const {
    // Only full-level voices on the exact grid qualify, because the kernel's phase + t·rate must
    // equal stepVoice's repeated additions bit for bit.
    if (voice.envelope != 1.0f || !onExactGrid(voice.phase) || !onExactGrid(voice.rate)) return false;
    // Rates are never negative, so the phase only rises: its first and last
    // values bound the rest.
    const double first = voice.phase + voice.rate;
    const double last = voice.phase + frames * static_cast<double>(voice.rate);
    // Inside the segment for the whole chunk, no fade can start; staying below 2·kBufferLength
    // keeps every read in read's single-subtraction wrap.
    return first >= voice.start && last <= voice.end && writeIndex + last < 2.0 * kBufferLength;
}

template <int Channels>
void StasisEngine<Channels>::process(const float* const* inputs, float* const* outputs, int frames, bool accumulate) {
    if (!ok() || frames <= 0) return;
    // The kernel is chosen anew on each call from the SIMD path in use.
    steadyKernel = steadyVoiceKernel(dsp::simdPath());
    float peak = 0.0f;
    for (int done = 0; done < frames;) {
        const int rest = frames - done;
        // Captured runs are capped at kChunk frames, the size of the chunk buffers. A live run
        // stops early when a capture completes, and a captured run stops when a switch-off ends,
        // so the loop carries on in the other mode.
        done += captured ? renderCaptured(inputs, outputs, done, std::min(rest, kChunk), accumulate, peak)
                         : renderLive(inputs, outputs, done, rest, accumulate, peak);
    }
    // vu is only raised here, so it keeps the largest peak until it is lowered elsewhere.
    vu.store(std::max(vu.load(std::memory_order_relaxed), peak), std::memory_order_relaxed);
    publishViews();
}

template <int Channels>
int StasisEngine<Channels>::renderLive(const float* const* inputs, float* const* outputs, int first, int frames,
                                       bool accumulate, float& peak) {
    // With no capture fade pending, the whole run goes through the faster loop.
    if (!captureOnRequest && !captureOffRequest) {
        recordLive(inputs, outputs, first, frames, accumulate, peak);
        return frames;
    }
    for (int t = 0; t < frames; ++t) {
        const int i = first + t;
        const float nz = noise.next();
        dsp::glide(smoothedWet, wetDry, kSmoothing);
        dsp::glide(smoothedGain, gainFactor * levelComp, kSmoothing);
        // The write index moves before the store, so writeIndex always names the newest sample.
        writeIndex = (writeIndex + 1) & kBufferMask;
        float x[Channels];
        for (int c = 0; c < Channels; ++c) x[c] = dsp::cleanSample(inputs[c][i]) + nz;
        // Switching on fades the recorded input to silence over about 1000 frames, so the frozen
        // buffer ends in a fade.
        if (captureOnRequest) {
            for (float& v : x) v *= fadeGain;
            fadeGain -= kFadeStep;
            if (fadeGain <= 0.0f) {
                // From this frame on the engine is captured. fadeGain starts from 0, and
                // fadeCaptured then fades the voices in.
                captured = true;
                fadeGain = 0.0f;
            }
        } else if (captureOffRequest) {
            // Switching off fades the recording back in from where fadeGain stands.
            for (float& v : x) v *= fadeGain;
            fadeGain += kFadeStep;
            if (fadeGain >= 1.0f) {
                fadeGain = 1.0f;
                captureOffRequest = false;
            }
        }
        for (int c = 0; c < Channels; ++c) dsp::storeShared(&buffers[c][writeIndex], x[c]);
        if (!captured) {
            emit(inputs, outputs, i, nz, x[0], x[Channels - 1], accumulate, peak);
            continue;
        }
        // The fade just completed the capture: the voices start in this
        // same frame.
        float wet[2] = {0.0f, 0.0f};
        for (int v = 0; v < 2 * pairs; ++v) wet[v & 1] += stepVoice(v);
        fadeCaptured(wet[0], wet[1]);
        emit(inputs, outputs, i, nz, wet[0], wet[1], accumulate, peak);
        // Returning t + 1 hands the rest of the block to renderCaptured.
        return t + 1;
    }
    return frames;
}

template <int Channels>
void StasisEngine<Channels>::recordLive(const float* const* inputs, float* const* outputs, int first, int frames,
                                        bool accumulate, float& peak) {
    // The running state in locals: the compiler cannot keep members in
    // registers across the stores into the buffers and outputs.
    float w = smoothedWet;
    float gain = smoothedGain;
    const float gainTarget = gainFactor * levelComp;
    // Each check is made once per call, since the targets cannot change within it.
    const bool wetMoves = stillMoving(w, wetDry);
    const bool gainMoves = stillMoving(gain, gainTarget);
    dsp::NoiseWord word = noise;
    int32_t index = writeIndex;
    const float c = stereoSpread;
    // Only the mono build may get one buffer for both outputs, and then it writes once per frame.
    const bool sharedOutput = Channels == 1 && outputs[0] == outputs[1];
    float* const left = outputs[0] + first;
    float* const right = outputs[1] + first;
    const float* const inLeft = inputs[0] + first;
    // In mono both sides read input 0 and record into buffer 0, so xL equals xR and only the left
    // store below runs.
    const float* const inRight = inputs[Channels - 1] + first;
    float* const recordLeft = buffers[0].get();
    float* const recordRight = buffers[Channels - 1].get();
    for (int t = 0; t < frames; ++t) {
        const float nz = word.next();
        if (wetMoves) dsp::glide(w, wetDry, kSmoothing);
        if (gainMoves) dsp::glide(gain, gainTarget, kSmoothing);
        index = (index + 1) & kBufferMask;
        const float inL = dsp::cleanSample(inLeft[t]);
        const float inR = dsp::cleanSample(inRight[t]);
        const float xL = inL + nz;
        const float xR = inR + nz;
        dsp::storeShared(&recordLeft[index], xL);
        if constexpr (Channels == 2) dsp::storeShared(&recordRight[index], xR);
        const float wetL = xL * gain;
        const float wetR = xR * gain;
        // peak takes the largest signed left wet value after gain, the same rule as emit.
        peak = std::max(peak, wetL);
        float outL, outR;
        if constexpr (Channels == 1) {
            // This mix matches emit term for term, so live frames sound the same whichever path
            // renders them.
            const float dry = (inL + nz) * (1.0f - w);
            if (sharedOutput) {
                outL = outR = w * (wetL + wetR) * 0.5f + dry;
            } else {
                outL = w * (c * wetR + (1.0f - c) * wetL) + dry;
                outR = w * (c * wetL + (1.0f - c) * wetR) + dry;
            }
        } else {
            outL = w * (c * wetR + (1.0f - c) * wetL) + (1.0f - w) * (inL + nz);
            outR = w * (c * wetL + (1.0f - c) * wetR) + (1.0f - w) * (inR + nz);
        }
        if (sharedOutput) {
            if (accumulate) left[t] += outL;
            else left[t] = outL;
        } else if (accumulate) {
            left[t] += outL;
            right[t] += outR;
        } else {
            left[t] = outL;
            right[t] = outR;
        }
    }
    // Writing the locals back lets the next call continue the glides, the noise and the write
    // position.
    smoothedWet = w;
    smoothedGain = gain;
    noise = word;
    writeIndex = index;
}

template <int Channels>
int StasisEngine<Channels>::renderCaptured(const float* const* inputs, float* const* outputs, int first,
                                           int frames, bool accumulate, float& peak) {
    // Only a pending switch-off ends the capture, after its fade-in of the
    // voices (if any) and a fade-out: find the frame, so the voices step
    // exactly as far.
    if (captureOffRequest) {
        // Simulates fadeCaptured on a copy without touching the engine state: a pending fade-in
        // finishes first, then the fade-out runs.
        float gain = fadeGain;
        bool fadingIn = captureOnRequest;
        for (int t = 0; t < frames; ++t) {
            if (fadingIn) {
                gain += kFadeStep;
                if (gain >= 1.0f) {
                    gain = 1.0f;
                    fadingIn = false;
                }
            } else {
                gain -= kFadeStep;
                if (gain <= 0.0f) {
                    // The frame where the gain reaches 0 is the last captured one, about 1000
                    // frames after a full-gain switch-off.
                    frames = t + 1;
                    break;
                }
            }
        }
    }
    // The voices are rendered for exactly the frames this call returns, so they step no further
    // than a frame-by-frame loop would.
    renderVoices(frames);
    for (int t = 0; t < frames; ++t) {
        const float nz = noise.next();
        dsp::glide(smoothedWet, wetDry, kSmoothing);
        dsp::glide(smoothedGain, gainFactor * levelComp, kSmoothing);
        float wetL = chunkWet[0][t];
        float wetR = chunkWet[1][t];
        fadeCaptured(wetL, wetR);
        emit(inputs, outputs, first + t, nz, wetL, wetR, accumulate, peak);
    }
    return frames;
}

template <int Channels>
void StasisEngine<Channels>::renderVoices(int frames) {
    const int count = 2 * pairs;
    bool steady[kMaxVoices];
    int stepping[kMaxVoices];
    int stepCount = 0;
    // The steady decision uses the whole chunk's length; a voice that would leave its segment
    // anywhere in the chunk steps frame by frame.
    for (int v = 0; v < count; ++v) {
        steady[v] = steadyFor(voices[v], frames);
        if (!steady[v]) stepping[stepCount++] = v;
    }
    // Voices that fade, restart or leave their segment go frame by frame,
    // in the per-frame order, so the random draws of restarts keep theirs.
    for (int t = 0; t < frames; ++t)
        for (int s = 0; s < stepCount; ++s) stepped[s][t] = stepVoice(stepping[s]);
    // Each frame's sums in voice order, as a frame-by-frame loop adds them.
    std::fill(chunkWet[0], chunkWet[0] + frames, 0.0f);
    std::fill(chunkWet[1], chunkWet[1] + frames, 0.0f);
    for (int v = 0, s = 0; v < count; ++v) {
        float* wet = chunkWet[v & 1];
        if (steady[v]) {
            Voice& voice = voices[v];
            const int channel = Channels == 2 ? (v & 1) : 0;
            steadyKernel(buffers[channel].get(), writeIndex, voice.phase, voice.rate, frames, wet);
            // Adding frames·rate once matches the frame-by-frame sum, thanks to the exact-grid
            // test.
            voice.phase += frames * static_cast<double>(voice.rate);
        } else {
            const float* own = stepped[s++];
            for (int t = 0; t < frames; ++t) wet[t] += own[t];
        }
    }
}

template <int Channels>
void StasisEngine<Channels>::fadeCaptured(float& wetL, float& wetR) {
    // fadeGain is applied before it steps, so a switch-on starts from the level the input fade
    // left.
    if (captureOnRequest) {
        wetL *= fadeGain;
        wetR *= fadeGain;
        fadeGain += kFadeStep;
        if (fadeGain >= 1.0f) {
            fadeGain = 1.0f;
            captureOnRequest = false;
        }
    } else if (captureOffRequest) {
        wetL *= fadeGain;
        wetR *= fadeGain;
        fadeGain -= kFadeStep;
        // Reaching 0 ends the capture; the next run records live again.
        if (fadeGain <= 0.0f) {
            captured = false;
            fadeGain = 0.0f;
        }
    }
}

template <int Channels>
void StasisEngine<Channels>::emit(const float* const* inputs, float* const* outputs, int i, float nz, float wetL,
                                  float wetR, bool accumulate, float& peak) const {
    const float inL = dsp::cleanSample(inputs[0][i]);
    const float inR = dsp::cleanSample(inputs[Channels - 1][i]);
    // Output gain scales the wet signal only; the dry input stays at unity.
    wetL *= smoothedGain;
    wetR *= smoothedGain;
    peak = std::max(peak, wetL);
    const float w = smoothedWet;
    const float c = stereoSpread;
    // The mono build writes one value when the host hands the same buffer
    // for both outputs.
    const bool sharedOutput = Channels == 1 && outputs[0] == outputs[1];
    float outL, outR;
    if constexpr (Channels == 1) {
        const float dry = (inL + nz) * (1.0f - w);
        if (sharedOutput) {
            outL = outR = w * (wetL + wetR) * 0.5f + dry;
        } else {
            outL = w * (c * wetR + (1.0f - c) * wetL) + dry;
            outR = w * (c * wetL + (1.0f - c) * wetR) + dry;
        }
    } else {
        // With w = 0.25, c = 0, a wet value of 0.8 and inL + nz = 0.4, outL = 0.2 + 0.3 = 0.5; c =
        // 0.5 would send both sides the average of the two wet values.
        outL = w * (c * wetR + (1.0f - c) * wetL) + (1.0f - w) * (inL + nz);
        outR = w * (c * wetL + (1.0f - c) * wetR) + (1.0f - w) * (inR + nz);
    }
    if (sharedOutput) {
        if (accumulate) outputs[0][i] += outL;
        else outputs[0][i] = outL;
    } else if (accumulate) {
        outputs[0][i] += outL;
        outputs[1][i] += outR;
    } else {
        outputs[0][i] = outL;
        outputs[1][i] = outR;
    }
}

template <int Channels>
int StasisEngine<Channels>::overview(float* values, int count, bool whole, uint32_t elapsedMs) const {
    if (!ok() || !values || count <= 0) return 0;
    // run is the number of samples per value, never below 1; a 131072-sample buffer with 512
    // values gives 256.
    const int run = std::max(1, static_cast<int>(std::lround(static_cast<double>(kBufferLength) / count)));
    int n = count;
    int first = writePosition();
    if (!whole) {
        // Elapsed time becomes samples at a fixed 44100 Hz, capped at one buffer: 100 ms gives
        // 4410 samples.
        const long elapsed = std::min<long>(std::lround(elapsedMs * 44100.0 * 0.001), kBufferLength);
        // The count rounds to the nearest whole run: 4410 / 256 + 0.5 gives 17 values.
        n = std::min(count, static_cast<int>(static_cast<double>(elapsed) / run + 0.5));
        // Stepping back n runs makes the newest values end at the write position.
        first = first - n * run;
    }
    for (int k = 0; k < n; ++k) {
        float peak = 0.0f;
        for (int j = 0; j < run; ++j) {
            const int index = (first + k * run + j) & kBufferMask;
            // loadShared pairs with the audio thread's storeShared; each value is the absolute
            // peak over every channel.
            for (int c = 0; c < Channels; ++c) peak = std::max(peak, std::fabs(dsp::loadShared(&buffers[c][index])));
        }
        // Values are capped at 1, so hot input never exceeds the view's full scale.
        values[k] = std::min(peak, 1.0f);
    }
    return n;
}

// The template is defined in this file, so both builds are instantiated here.
template class StasisEngine<1>;
template class StasisEngine<2>;

}  // namespace ort::stasis
