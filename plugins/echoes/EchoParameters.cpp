/*
 * Turns normalised values into the units the editor shows and back, for each kind of Echoes
 * parameter, and builds those kinds and the parameter table from them. Forward conversions reuse
 * the engine's mappings; the inverses are worked out here, so a typed or stepped text lands on the
 * value whose forward mapping shows it. Each kind also has a maximum function matching its forward
 * mapping at 1.
 */
#include "plugins/echoes/EchoParameters.h"

#include <cmath>
#include <cstdio>

#include "core/SharedParameters.h"
#include "plugins/echoes/EchoParameterMappings.h"

namespace ort::echoes {
namespace {

// Millisecond texts measure into the whole memory, so 1 stands for 5944.3 ms.
float memoryMilliseconds(float v, const KindContext&) { return v * kMemoryMilliseconds; }
float fromMemoryMilliseconds(float ms, const KindContext&) { return ms / kMemoryMilliseconds; }
float tapCount(float v, const KindContext&) { return static_cast<float>(tapCountFor(v)); }
// Inverse of the tap count; an odd count such as 15 gives 13/126, which the forward mapping turns
// back into 14, since taps come in pairs.
float fromTapCount(float n, const KindContext&) { return (n - 2.0f) / 126.0f; }
float ratio(float v, const KindContext&) { return distributionRatio(v); }
float fromRatio(float r, const KindContext&) { return distributionValue(r); }
// Straight line from -96 dB at 0 to +24 dB at 1; 0.8 gives 0 dB, where the engine's gain is 10^0 =
// 1.
float decibels(float v, const KindContext&) { return -96.0f + 120.0f * v; }
float fromDecibels(float dB, const KindContext&) { return (dB + 96.0f) / 120.0f; }

// The inverse of the e^(kv) curves: ln(1 + share (e^k - 1)) / k, where the
// share is the milliseconds over their 1000 ms top.
float fromExponentialShare(float ms, double steepness) {
    // Zero, negative and NaN inputs all return 0, which also keeps the logarithm's argument at
    // least 1.
    if (!(ms > 0.0f)) return 0.0f;
    const double share = static_cast<double>(ms) / 1000.0;
    // With steepness 7, 1000 ms gives share 1 and ln(e^7)/7 = 1, the top of the range.
    return static_cast<float>(std::log(1.0 + share * (std::exp(steepness) - 1.0)) / steepness);
}
float deviationMs(float v, const KindContext&) { return randomDeviationMs(v); }
float fromDeviationMs(float ms, const KindContext&) { return fromExponentialShare(ms, 7.0); }
float periodMs(float v, const KindContext&) { return redrawPeriodMs(v); }
float fromPeriodMs(float ms, const KindContext&) { return fromExponentialShare(ms, 4.0); }

// Each maximum is the forward mapping's value at 1: 128 taps, a ratio of 2, 1000 ms of deviation,
// +24 dB.
float maxMilliseconds(const KindContext&) { return kMemoryMilliseconds; }
float maxTaps(const KindContext&) { return 128.0f; }
float maxRatio(const KindContext&) { return 2.0f; }
float maxDeviation(const KindContext&) { return 1000.0f; }
float maxDecibels(const KindContext&) { return 24.0f; }

}  // namespace

float distributionValue(float r) {
    if (!(r > 0.0f)) return 0.0f;
    const double k = std::exp(5.0) - 1.0;
    const double ratio = r;
    if (ratio >= 1.0) return static_cast<float>((std::log(1.0 + (ratio - 1.0) * k) / 5.0 + 1.0) / 2.0);
    return static_cast<float>((1.0 - std::log(1.0 + (1.0 / ratio - 1.0) * k) / 5.0) / 2.0);
}

// Printing through the kind's format rounds to whole milliseconds, so the result is the value the
// shown text stands for, not the exact time; 123.6 ms is printed as 124.
float millisecondsText(float ms) {
    char text[32];
    std::snprintf(text, sizeof text, kMillisecondsKind.displayFormat, static_cast<double>(ms));
    return parseParameter(kMillisecondsKind, text, KindContext{});
}

const ParameterKind kMillisecondsKind{"%4.0f", "ms", memoryMilliseconds, fromMemoryMilliseconds, 1.0f, 100.0f,
                                      0.0f, maxMilliseconds, "%f"};
const ParameterKind kCountKind{"%3d", "", tapCount, fromTapCount, 2.0f, 6.0f, 2.0f, maxTaps, "%d",
                               nullptr, nullptr, nullptr, true};
const ParameterKind kRatioKind{"%4.3f", "", ratio, fromRatio, 0.001f, 0.01f, 0.5f, maxRatio, "%f"};
const ParameterKind kRandomDeviationKind{"%5.1f", "ms", deviationMs, fromDeviationMs, 0.1f, 1.0f,
                                         0.0f, maxDeviation, "%f"};
// No upper limit of its own: a stepped text past 1000 ms parses back to 1.
const ParameterKind kPeriodKind{"%5.1f", "ms", periodMs, fromPeriodMs, 1.0f, 10.0f, 0.0f, unlimited, "%f"};
const ParameterKind kDecibelKind{"%4.0f", "dB", decibels, fromDecibels, 1.0f, 6.0f, -96.0f, maxDecibels,
                                 "%4.0f dB", "-96", "-*", "-96 dB"};

// Defaults are the first built-in preset's texts; "last" is its span. The
// rows run in the order the engine takes a program: the tap tables first,
// then the span they spread over.
const ParameterBinding<Program, Preset> kBindings[kParameterCount] = {
    presetBinding<Program, Preset>(),
    sliderBinding<Program, Preset>(&kSliderTenthsKind),
    speedBinding<Program, Preset>(&kSlideTimeKind),
    {kNrOfDel, {"nr of del", &kCountKind, "14"}, &Program::nrOfDel, &Preset::nrOfDel},
    {kAmpDis, {"amp dis", &kRatioKind, "1"}, &Program::ampDis, &Preset::ampDis},
    {kDelDis, {"del dis", &kRatioKind, "1"}, &Program::delDis, &Preset::delDis},
    {kFirst, {"first", &kMillisecondsKind, "0"}, &Program::first, &Preset::first},
    {kLast, {"last", &kMillisecondsKind, "200"}, &Program::last, &Preset::last, kFirst},
    {kCenter, {"center", nullptr, nullptr}, &Program::center, nullptr, kFirst},
    {kWidth, {"width", nullptr, nullptr}, &Program::width, nullptr, kFirst},
    {kGain, {"gain", &kDecibelKind, "0"}, &Program::gain, &Preset::gain},
    {kRanDel, {"ran del", &kRandomDeviationKind, "0"}, &Program::ranDel, &Preset::ranDel, -1, storedRandomDeviation},
    {kVarRate, {"var rate", &kPeriodKind, "0"}, &Program::varRate, &Preset::varRate},
    {kStereo, {"stereo", &kPercentKind, "100"}, &Program::stereo, &Preset::stereo},
    {kFeedback, {"feedback", &kPercentKind, "0"}, &Program::feedback, &Preset::feedback},
    {kWetDry, {"wet/dry", &kPercentKind, "100"}, &Program::wetDry, &Preset::wetDry},
    loadSpeedBinding<Program, Preset>(kLoadSpeed),
};

}  // namespace ort::echoes
