#include "plugins/prism/PrismParameters.h"

#include <cmath>

#include "core/SharedParameters.h"
#include "plugins/prism/ParameterMapping.h"
#include "plugins/prism/PrismPresets.h"

namespace ort::prism {
namespace {

// Each display mapping and its inverse, in 32-bit float as the mappings are:
// stored texts such as the rows' "22" lines must come back to the value a
// user typed.
float decibels(float v, const KindContext&) { return -96.0f + 120.0f * v; }
float fromDecibels(float dB, const KindContext&) { return (dB + 96.0f) / 120.0f; }
float hertz(float v, const KindContext&) { return frequencyHz(v); }
float fromHertz(float hz, const KindContext&) { return 1.0f + std::log2(hz / kTopFrequencyHz) / 8.0f; }
float spacingPercent(float v, const KindContext&) { return 200.0f * (v - 0.5f); }
float fromSpacingPercent(float percent, const KindContext&) { return percent / 200.0f + 0.5f; }
float randomShare(float v, const KindContext&) { return randomAmount(v); }
float fromRandomShare(float x, const KindContext&) { return std::log(1.0f + x * (std::exp(5.0f) - 1.0f)) / 5.0f; }
// The display shows the count the bank runs, so display and sound agree.
float lines(float v, const KindContext&) { return static_cast<float>(lineCount(v)); }
float fromLines(float n, const KindContext&) { return (n - 2.0f) / 62.0f; }
// A text naming no filter type reads as band-pass.
float otherMode(float, const KindContext&) { return 0.5f; }

float maxDecibels(const KindContext&) { return 24.0f; }
float maxHertz(const KindContext&) { return kTopFrequencyHz; }
float maxSpacing(const KindContext&) { return 100.0f; }
float maxLines(const KindContext&) { return static_cast<float>(kMaxLines); }
float one(const KindContext&) { return 1.0f; }

// Named in the order a step moves through them, and spread over 0..1 as the
// working values 0, 0.5 and 1.
const char* const kModeNames[] = {"low-pass", "band-pass", "high-pass", nullptr};
int modeChoice(float v) {
    const float mode = modeValue(v);
    return mode == 0.0f ? 0 : mode == 0.5f ? 1 : 2;
}

}  // namespace

const ParameterKind kGainKind{"%4.0f", "dB", decibels, fromDecibels, 1.0f, 6.0f, -96.0f, maxDecibels,
                              "%4.0f dB", "-96", "-*", "-96 dB"};
const ParameterKind kFrequencyKind{"%5.0f", "Hz", hertz, fromHertz, 10.0f, 50.0f, 0.0f, maxHertz, "%f"};
const ParameterKind kSpacingKind{"%3.0f", "%", spacingPercent, fromSpacingPercent, 1.0f, 10.0f, -100.0f,
                                 maxSpacing, "%f"};
const ParameterKind kRandomKind{"%5.3f", "", randomShare, fromRandomShare, 0.001f, 0.01f, 0.0f, one, "%f"};
const ParameterKind kLoopKind{"%3d", "", lines, fromLines, 2.0f, 6.0f, 2.0f, maxLines, "%d",
                              nullptr, nullptr, nullptr, true};
const ParameterKind kResonanceKind{"%4.2f", "", identity, identity, 0.01f, 0.1f, 0.00001f, one, "%f"};
const ParameterKind kModeKind{"%s", "", identity, otherMode, 0.0f, 0.0f, 0.0f, one, "%f",
                              nullptr, nullptr, nullptr, false, kModeNames, modeChoice};

// A control resets to the first built-in row, the state every program
// starts from.
// The rows run in the order the bank takes a program: the line count
// before the range it spreads over.
const ParameterBinding<Program, Preset> kBindings[kParameterCount] = {
    presetBinding<Program, Preset>(),
    // The slider has no value box: its steps stay 0.
    sliderBinding<Program, Preset>(&kSliderTenthsKind),
    speedBinding<Program, Preset>(&kSlideTimeKind),
    {kLoop, {"loop", &kLoopKind, kPresetRows[0].loop}, &Program::loop, &Preset::loop},
    {kLeft, {"left", &kFrequencyKind, kPresetRows[0].left}, &Program::left, &Preset::left},
    {kRight, {"right", &kFrequencyKind, kPresetRows[0].right}, &Program::right, &Preset::right, kLeft},
    {kCenter, {"center", nullptr, nullptr}, &Program::center, nullptr, kLeft},
    {kWidth, {"width", nullptr, nullptr}, &Program::width, nullptr, kLeft},
    {kFrDis, {"fr dis", &kSpacingKind, kPresetRows[0].frDis}, &Program::frDis, &Preset::frDis},
    {kStereo, {"stereo", &kPercentKind, kPresetRows[0].stereo}, &Program::stereo, &Preset::stereo},
    {kGain, {"gain", &kGainKind, kPresetRows[0].gain}, &Program::gain, &Preset::gain},
    {kRanFr, {"ran fr", &kRandomKind, kPresetRows[0].ranFr}, &Program::ranFr, &Preset::ranFr},
    {kRanAmp, {"ran amp", &kRandomKind, kPresetRows[0].ranAmp}, &Program::ranAmp, &Preset::ranAmp},
    {kResonance, {"resonance", &kResonanceKind, kPresetRows[0].resonance}, &Program::resonance, &Preset::resonance},
    {kMode, {"mode", &kModeKind, kPresetRows[0].mode}, &Program::mode, &Preset::mode},
    {kWetDry, {"wet/dry", &kPercentKind, "100"}, &Program::wetDry, &Preset::wetDry},
    loadSpeedBinding<Program, Preset>(kLoadSpeed),
};

}  // namespace ort::prism
