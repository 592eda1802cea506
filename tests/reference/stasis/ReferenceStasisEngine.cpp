/*
 * Records the input into one circular buffer per channel while not captured, and while captured
 * replays that buffer through an even number of voices, each of which reads a segment at its own
 * rate with linear interpolation. Even voices sum to the left wet signal and odd ones to the
 * right. Per-sample crossfades run on `fadeGain`, and per-voice envelopes fade each voice in and
 * out at its segment bounds. The wet gain and wet/dry share glide per sample. The setters only
 * store values. `newStarts`, `newEnds` and `newRates` draw per-voice values from whatever segment,
 * range and pitch are stored at the time of the call.
 */
#include "tests/reference/stasis/ReferenceStasisEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "core/dsp/Finite.h"
#include "core/dsp/Glide.h"

namespace ort::stasis::reference {
namespace {

// A step per sample for both the capture crossfade and the voice envelopes, so a full fade between
// 0 and 1 lasts 1000 samples.
constexpr float kFadeStep = 0.001f;
constexpr float kSmoothing = 0.0005f;

}  // namespace

template <int Channels>
StasisEngine<Channels>::StasisEngine(Random& random) : random(random) {
    for (auto& buffer : buffers) {
        // The allocation does not throw; if any buffer fails, every buffer is released so `ok()`
        // (which tests buffer 0) reports false.
        buffer.reset(new (std::nothrow) float[kBufferLength]);
        if (!buffer) {
            for (auto& b : buffers) b.reset();
            return;
        }
    }
    // `new float[]` leaves the samples uninitialised, so they are zeroed here.
    suspend();
}

template <int Channels>
void StasisEngine<Channels>::setVoiceCount(int voices) {
    // Clearing bit 0 rounds an odd count down, then the clamp keeps it in 2..kMaxVoices: 7 gives
    // 6, and 0 gives 2.
    voices = std::clamp(voices & ~1, 2, kMaxVoices);
    // (2/n)^0.65 keeps the summed level steady: 2 voices give 1, and 8 voices give 0.25^0.65 ≈
    // 0.41.
    levelComp = std::pow(2.0f / static_cast<float>(voices), 0.65f);
    // Only a growing count redraws. `pairs` is raised first so the loops reach the added voices,
    // and every playing voice gets new values too.
    if (voices > 2 * pairs) {
        pairs = voices / 2;
        newStarts();
        newEnds();
        newRates();
    }
    // Shrinking only lowers `pairs`; the dropped voices keep their stored values.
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
    // Maps 0..1 to −48..+24 semitones: 0.5 gives −12 (rate 0.5), and 2/3 gives 0 (rate 1).
    const float semitones = -48.00000001f + 72.00000001f * pitchValue;
    const float base = std::pow(2.0f, semitones / 12.0f);
    // The offset adds 0.05·offset per voice index, and random pitch adds a uniform spread of width
    // `ranpitchValue` centred on the base.
    const float rate = base + 0.05f * offsetValue * static_cast<float>(v) + (uniform() - 0.5f) * ranpitchValue;
    // Negative rates stop at 0, so a voice never plays backwards.
    return std::max(0.0f, rate);
}

template <int Channels>
void StasisEngine<Channels>::setCaptured(bool on) {
    captured = on;
    if (on) captureOnRequest = true;
    else captureOffRequest = true;
}

template <int Channels>
void StasisEngine<Channels>::loadBuffer(int channel, const float* samples) {
    // An out-of-range channel, an unallocated buffer or a null stream leaves the buffer unchanged;
    // otherwise exactly kBufferLength samples are copied.
    if (channel < 0 || channel >= Channels || !buffers[channel] || !samples) return;
    for (int i = 0; i < kBufferLength; ++i) buffers[channel][i] = dsp::cleanSample(samples[i]);
}

template <int Channels>
void StasisEngine<Channels>::setCaptureState(int32_t index, bool on) {
    // Restoring a state drops any pending crossfade and restores full fade gain, so playback
    // starts at full level.
    captureOnRequest = false;
    captureOffRequest = false;
    fadeGain = 1.0f;
    captured = on;
    // An index read from a stream is only ever a position inside the buffer.
    writeIndex = on ? (index & kBufferMask) : 0;
}

template <int Channels>
void StasisEngine<Channels>::resetVoices() {
    // The smoothed values restart at 0, so gain and wet glide in from silence.
    smoothedGain = 0.0f;
    smoothedWet = 0.0f;
    // All kMaxVoices voices are reset, not only the playing ones.
    for (Voice& v : voices) v = Voice{};
}

template <int Channels>
void StasisEngine<Channels>::resetPhases() {
    // Phases are offsets from the write index, as `read` expects.
    for (int v = 0; v < 2 * pairs; ++v) voices[v].phase = voices[v].start;
}

template <int Channels>
void StasisEngine<Channels>::randomPhases() {
    for (int v = 0; v < 2 * pairs; ++v) {
        const float u = uniform();
        // Draws a phase uniformly between the bounds: u = 0 lands on `end`, u = 1 on `start`.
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
    // Phase 0 reads the newest recorded sample, and phase 1 the oldest.
    double r = static_cast<double>(writeIndex) + phase;
    // A voice fading out past the end of a segment near the buffer's end can
    // run more than a whole buffer ahead: wrap it fully so no read leaves
    // the buffer. Positions inside keep their exact arithmetic.
    if (r >= kBufferLength) {
        r -= kBufferLength;
        if (r >= kBufferLength) r = std::fmod(r, static_cast<double>(kBufferLength));
    }
    // Splits the position into an index and a fraction: r = 10.25 gives 0.75·b[10] + 0.25·b[11].
    const int i = static_cast<int>(r);
    const double f = r - i;
    const float* b = buffers[channel].get();
    const float x0 = b[i & kBufferMask];
    // The mask makes the last sample interpolate towards the first.
    const float x1 = b[(i + 1) & kBufferMask];
    return static_cast<float>(x0 + (x1 - x0) * f);
}

template <int Channels>
void StasisEngine<Channels>::process(const float* const* inputs, float* const* outputs, int frames, bool accumulate) {
    // Without buffers the outputs are left untouched, even when not accumulating.
    if (!ok()) return;
    // The mono build writes one value when the host hands the same buffer
    // for both outputs.
    const bool sharedOutput = Channels == 1 && outputs[0] == outputs[1];
    for (int i = 0; i < frames; ++i) {
        // One noise value per frame is shared by every channel and is added both to what is
        // recorded and to the dry path.
        const float nz = noise.next();
        dsp::glide(smoothedWet, wetDry, kSmoothing);
        dsp::glide(smoothedGain, gainFactor * levelComp, kSmoothing);
        const float inL = dsp::cleanSample(inputs[0][i]);
        // In the mono build, index Channels − 1 is 0, so both sides read the one input.
        const float inR = dsp::cleanSample(inputs[Channels - 1][i]);
        float wetL = 0.0f;
        float wetR = 0.0f;

        if (!captured) {
            // Advancing before the write keeps `writeIndex` on the newest sample, which `read` and
            // `overview` count from.
            writeIndex = (writeIndex + 1) & kBufferMask;
            float x[Channels];
            for (int c = 0; c < Channels; ++c) x[c] = dsp::cleanSample(inputs[c][i]) + nz;
            // A capture-on request fades the recorded input down to 0; when it arrives, playback
            // takes over with `fadeGain` at 0.
            if (captureOnRequest) {
                for (float& v : x) v *= fadeGain;
                fadeGain -= kFadeStep;
                if (fadeGain <= 0.0f) {
                    captured = true;
                    fadeGain = 0.0f;
                }
            } else if (captureOffRequest) {
                for (float& v : x) v *= fadeGain;
                fadeGain += kFadeStep;
                if (fadeGain >= 1.0f) {
                    fadeGain = 1.0f;
                    captureOffRequest = false;
                }
            }
            for (int c = 0; c < Channels; ++c) buffers[c][writeIndex] = x[c];
            // While recording, the wet signal is the faded input being written.
            wetL = x[0];
            wetR = x[Channels - 1];
        }

        if (captured) {
            float wet[2] = {0.0f, 0.0f};
            for (int v = 0; v < 2 * pairs; ++v) {
                Voice& voice = voices[v];
                // The phase moves before the bounds test, so a voice may read up to one step past
                // its segment.
                voice.phase += voice.rate;
                if (voice.envelope != 1.0f) {
                    voice.envelope += voice.step;
                    if (voice.envelope > 1.0f) {
                        voice.envelope = 1.0f;
                    } else if (voice.envelope < 0.0f) {
                        voice.envelope = 0.0f;
                        if (randurRange != 0.0f) {
                            voice.start = startFor();
                            voice.end = endFor();
                        }
                        voice.phase = voice.start;
                        voice.step = kFadeStep;
                    }
                }
                // At full level, leaving [start, end] starts a 1000-sample fade-out, during which
                // the voice keeps moving past its bound.
                if (voice.envelope == 1.0f && (voice.phase > voice.end || voice.phase < voice.start)) {
                    voice.step = -kFadeStep;
                    voice.envelope += voice.step;
                }
                // Even voices feed the left channel, odd ones the right; the
                // mono build's voices all read its one buffer.
                const int channel = Channels == 2 ? (v & 1) : 0;
                wet[v & 1] += read(channel, voice.phase) * voice.envelope;
            }
            // Fades playback in after capture, and fades it out on release; reaching 0 returns to
            // recording.
            if (captureOnRequest) {
                wet[0] *= fadeGain;
                wet[1] *= fadeGain;
                fadeGain += kFadeStep;
                if (fadeGain >= 1.0f) {
                    fadeGain = 1.0f;
                    captureOnRequest = false;
                }
            } else if (captureOffRequest) {
                wet[0] *= fadeGain;
                wet[1] *= fadeGain;
                fadeGain -= kFadeStep;
                if (fadeGain <= 0.0f) {
                    captured = false;
                    fadeGain = 0.0f;
                }
            }
            wetL = wet[0];
            wetR = wet[1];
        }

        wetL *= smoothedGain;
        wetR *= smoothedGain;
        // The meter follows only the left wet value, signed and after gain.
        vu = std::max(vu, wetL);
        const float w = smoothedWet;
        const float c = stereoSpread;
        float outL, outR;
        if constexpr (Channels == 1) {
            const float dry = (inL + nz) * (1.0f - w);
            if (sharedOutput) {
                // A shared output gets the mean of both wet sides, written once.
                outL = outR = w * (wetL + wetR) * 0.5f + dry;
            } else {
                // Spread 0 keeps the sides, 0.5 mixes them equally, and 1 swaps them.
                outL = w * (c * wetR + (1.0f - c) * wetL) + dry;
                outR = w * (c * wetL + (1.0f - c) * wetR) + dry;
            }
        } else {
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
}

template <int Channels>
int StasisEngine<Channels>::overview(float* values, int count, bool whole, uint32_t elapsedMs) const {
    if (!ok() || !values || count <= 0) return 0;
    // The length of each run in samples: the buffer divided by `count`, rounded, and at least 1.
    const int run = std::max(1, static_cast<int>(std::lround(static_cast<double>(kBufferLength) / count)));
    int n = count;
    int first = writeIndex;
    if (!whole) {
        // Milliseconds become samples at a fixed 44100 Hz, capped at the buffer length: 500 ms
        // gives 22050.
        const long elapsed = std::min<long>(std::lround(elapsedMs * 44100.0 * 0.001), kBufferLength);
        // The count of runs is rounded to nearest and capped at `count`: 22050 samples in runs of
        // 100 give 221.
        n = std::min(count, static_cast<int>(static_cast<double>(elapsed) / run + 0.5));
        // The covered span ends just before the write index; a negative start wraps through the
        // mask.
        first = writeIndex - n * run;
    }
    for (int k = 0; k < n; ++k) {
        float peak = 0.0f;
        for (int j = 0; j < run; ++j) {
            const int index = (first + k * run + j) & kBufferMask;
            // Each value is the largest magnitude over all channels in its run, capped at 1 below.
            for (int c = 0; c < Channels; ++c) peak = std::max(peak, std::fabs(buffers[c][index]));
        }
        values[k] = std::min(peak, 1.0f);
    }
    return n;
}

// Both builds are instantiated here, so users of the header need only its declarations.
template class StasisEngine<1>;
template class StasisEngine<2>;

}  // namespace ort::stasis::reference
