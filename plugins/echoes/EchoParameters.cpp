#include "plugins/echoes/EchoParameters.h"

#include <cmath>
#include <cstdio>

#include "plugins/echoes/EchoParameterMappings.h"

namespace ort::echoes {
namespace {

float thirtyTimes(float v, const KindContext&) { return 30.0f * v; }
float fromThirtyTimes(float x, const KindContext&) { return x / 30.0f; }
float memoryMilliseconds(float v, const KindContext&) { return v * kMemoryMilliseconds; }
float fromMemoryMilliseconds(float ms, const KindContext&) { return ms / kMemoryMilliseconds; }
float tapCount(float v, const KindContext&) { return static_cast<float>(tapCountFor(v)); }
float fromTapCount(float n, const KindContext&) { return (n - 2.0f) / 126.0f; }
float ratio(float v, const KindContext&) { return distributionRatio(v); }
float fromRatio(float r, const KindContext&) { return distributionValue(r); }
float decibels(float v, const KindContext&) { return -96.0f + 120.0f * v; }
float fromDecibels(float dB, const KindContext&) { return (dB + 96.0f) / 120.0f; }

// The inverse of the e^(kv) curves: ln(1 + share (e^k - 1)) / k, where the
// share is the milliseconds over their 1000 ms top.
float fromExponentialShare(float ms, double steepness) {
    if (!(ms > 0.0f)) return 0.0f;
    const double share = static_cast<double>(ms) / 1000.0;
    return static_cast<float>(std::log(1.0 + share * (std::exp(steepness) - 1.0)) / steepness);
}
float deviationMs(float v, const KindContext&) { return randomDeviationMs(v); }
float fromDeviationMs(float ms, const KindContext&) { return fromExponentialShare(ms, 7.0); }
float periodMs(float v, const KindContext&) { return redrawPeriodMs(v); }
float fromPeriodMs(float ms, const KindContext&) { return fromExponentialShare(ms, 4.0); }

float maxSeconds(const KindContext&) { return 30.0f; }
float maxMilliseconds(const KindContext&) { return kMemoryMilliseconds; }
float maxTaps(const KindContext&) { return 128.0f; }
float maxRatio(const KindContext&) { return 2.0f; }
float maxDeviation(const KindContext&) { return 1000.0f; }
float maxDecibels(const KindContext&) { return 24.0f; }

const ParameterKind kSliderKind{"%3.1f", "%", thirtyTimes, fromThirtyTimes, 0.0f, 0.0f, 0.0f, unlimited, "%f"};

}  // namespace

const ParameterKind kSlideKind{"%3.1f", "s", thirtyTimes, fromThirtyTimes, 0.1f, 1.0f, 0.0f, maxSeconds, "%3.1f s"};

float distributionValue(float r) {
    if (!(r > 0.0f)) return 0.0f;
    const double k = std::exp(5.0) - 1.0;
    const double ratio = r;
    if (ratio >= 1.0) return static_cast<float>((std::log(1.0 + (ratio - 1.0) * k) / 5.0 + 1.0) / 2.0);
    return static_cast<float>((1.0 - std::log(1.0 + (1.0 / ratio - 1.0) * k) / 5.0) / 2.0);
}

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
const ParameterKind kPercentKind{"%3.0f", "%", percentOf, fromPercent, 1.0f, 10.0f, 0.0f, hundred, "%f"};
const ParameterKind kDecibelKind{"%4.0f", "dB", decibels, fromDecibels, 1.0f, 6.0f, -96.0f, maxDecibels,
                                 "%4.0f dB", "-96", "-*", "-96 dB"};

// Defaults are the first built-in preset's texts; "last" is its span.
const ParameterRow kParameters[kParameterCount] = {
    {"preset", nullptr, nullptr},
    {"intslide", &kSliderKind, nullptr},
    {"speedint", &kSlideKind, nullptr},
    {"wet/dry", &kPercentKind, "100"},
    {"gain", &kDecibelKind, "0"},
    {"first", &kMillisecondsKind, "0"},
    {"last", &kMillisecondsKind, "200"},
    {"center", nullptr, nullptr},
    {"width", nullptr, nullptr},
    {"nr of del", &kCountKind, "14"},
    {"amp dis", &kRatioKind, "1"},
    {"del dis", &kRatioKind, "1"},
    {"ran del", &kRandomDeviationKind, "0"},
    {"var rate", &kPeriodKind, "0"},
    {"feedback", &kPercentKind, "0"},
    {"stereo", &kPercentKind, "100"},
    {"load speed", &kOnOffKind, nullptr},
};

}  // namespace ort::echoes
