/*
 * Maps Stasis parameters between their stored 0..1 values and the units users read (dB, semitones,
 * milliseconds and voice counts), wraps those maps with formats and limits into kinds, and ties
 * every parameter number to its Program and Preset fields in one table whose row order is the
 * order a program is applied.
 */
#include "plugins/stasis/StasisParameters.h"

#include <cmath>

#include "core/SharedParameters.h"
#include "plugins/stasis/StasisEngine.h"

namespace ort::stasis {
namespace {

// Scales the exponential randur curve so that 1 lands on exactly 400 ms: the value is 400/(e^5−1)
// times e^(5v)−1, so 0.5 gives about 30 ms.
const float kRandurScale = 400.0f / (std::exp(5.0f) - 1.0f);  // 0 to 400 ms

// Linear from −96 dB at 0 to 0 dB at 1, the same decibels that gainFactor's amplitude gives, so
// the display matches the sound.
float decibels(float v, const KindContext&) { return -96.0f + 96.0f * v; }
float fromDecibels(float dB, const KindContext&) { return (dB + 96.0f) / 96.0f; }
// Spans −48 to +24 semitones, so 2/3 is no transposition.
float semitones(float v, const KindContext&) { return -48.00000001f + 72.00000001f * v; }
float fromSemitones(float s, const KindContext&) { return (s + 48.00000001f) / 72.00000001f; }
float fromRandurMilliseconds(float ms, const KindContext&) {
    return std::log((ms + kRandurScale) / kRandurScale) / 5.0f;
}
// Shows the voice count the engine actually uses rather than the raw position; fromVoices maps 6
// voices back to 4/30, which voiceCount turns into 6 again.
float voices(float v, const KindContext&) { return static_cast<float>(voiceCount(v)); }
float fromVoices(float n, const KindContext&) { return (n - 2.0f) / 30.0f; }

float maxDecibels(const KindContext&) { return 0.0f; }
float maxSemitones(const KindContext&) { return 24.0f; }
float maxRandur(const KindContext&) { return 400.0f; }
float maxVoices(const KindContext&) { return 32.0f; }
// The largest value is the whole buffer in milliseconds at the display rate: 131072 samples at
// 44100 Hz give about 2972 ms.
float maxBufferMilliseconds(const KindContext& context) { return bufferMilliseconds(1.0f, context); }

const ParameterKind kPitchKind{"%5.2f", "ht", semitones, fromSemitones, 0.1f, 1.0f, -48.0f, maxSemitones, "%f"};

}  // namespace

// Turns a normalised position into milliseconds of buffer: at 48000 Hz, 0.5 is 65536 samples,
// about 1365 ms. bufferFraction below is its inverse.
float bufferMilliseconds(float v, const KindContext& context) {
    return v * static_cast<float>(kBufferLength) * 1000.0f / context.displaySampleRate;
}

float bufferFraction(float ms, const KindContext& context) {
    return ms * context.displaySampleRate / (static_cast<float>(kBufferLength) * 1000.0f);
}

// 0.75 gives 10^−1.2, about 0.063, which is −24 dB.
float gainFactor(float v) { return std::pow(10.0f, -4.8f + 4.8f * v); }

// Truncates twice so the result is even: 0.25 gives 9.5, then 9, then 4 pairs, so 8 voices. 0
// gives 2 and 1 gives 32.
int voiceCount(float v) { return 2 * (static_cast<int>(2.0f + 30.0f * v) / 2); }

float randurMilliseconds(float v, const KindContext&) { return kRandurScale * (std::exp(5.0f * v) - 1.0f); }

const ParameterKind kMillisecondsKind{"%4.0f", "ms", bufferMilliseconds, bufferFraction, 10.0f, 50.0f,
                                      0.0f, maxBufferMilliseconds, "%f"};
const ParameterKind kSlideKind{"%3.1f", "s", slideSeconds, fromSlideSeconds, 0.0f, 0.0f, 0.0f, unlimited, "%f"};
const ParameterKind kRandurKind{"%5.1f", "ms", randurMilliseconds, fromRandurMilliseconds, 1.0f, 10.0f,
                                0.0f, maxRandur, "%f"};
const ParameterKind kLoopKind{"%3d", "", voices, fromVoices, 2.0f, 6.0f, 2.0f, maxVoices, "%d",
                              nullptr, nullptr, nullptr, true};
const ParameterKind kGainKind{"%4.0f", "dB", decibels, fromDecibels, 1.0f, 6.0f, -96.0f, maxDecibels,
                              "%4.0f dB", "-96", "-9", "-96 dB"};

// The rows run in the order the engine takes a program: the segment, the
// voices, then what their new draws read.
const ParameterBinding<Program, Preset> kBindings[kParameterCount] = {
    presetBinding<Program, Preset>(),
    sliderBinding<Program, Preset>(&kSliderFractionKind),
    speedBinding<Program, Preset>(&kSlideKind),
    {kLeft, {"left", &kMillisecondsKind, " 010"}, &Program::left, &Preset::left},
    {kRight, {"right", &kMillisecondsKind, "1000"}, &Program::right, &Preset::right, kLeft},
    {kCenter, {"center", nullptr, nullptr}, &Program::center, nullptr, kLeft},
    {kDuration, {"duration", nullptr, nullptr}, &Program::duration, nullptr, kLeft},
    {kLoop, {"loop", &kLoopKind, "   6"}, &Program::loop, &Preset::loop},
    {kRanDur, {"randur", &kRandurKind, "   8"}, &Program::randur, &Preset::randur},
    {kPitch, {"pitch", &kPitchKind, "   0"}, &Program::pitch, &Preset::pitch},
    {kOffset, {"offset", &kPercentKind, "   0"}, &Program::offset, &Preset::offset, kPitch},
    {kRanPitch, {"ranpitch", &kPercentKind, "   0"}, &Program::ranpitch, &Preset::ranpitch, kPitch},
    {kStereo, {"stereo", &kPercentKind, " 100"}, &Program::stereo, &Preset::stereo},
    {kGain, {"gain", &kGainKind, "   0"}, &Program::gain, &Preset::gain},
    {kWetDry, {"wet/dry", &kPercentKind, "100"}, &Program::wetDry, &Preset::wetDry},
    // The capture switch and the editor's two triggers: nothing a user
    // reads, and not part of a program.
    {kCapture, {nullptr, nullptr, nullptr}},
    {kEditorTriggerA, {nullptr, nullptr, nullptr}},
    {kEditorTriggerB, {nullptr, nullptr, nullptr}},
    loadSpeedBinding<Program, Preset>(kLoadSpeed),
};

}  // namespace ort::stasis
