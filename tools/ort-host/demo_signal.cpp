#include "demo_signal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// Every sound fades in and out this quickly, so none starts or ends with
// a click.
constexpr double kAttackSeconds = 0.002;
constexpr double kReleaseSeconds = 0.020;

constexpr double kNoteGain = 0.24;
constexpr double kNoiseGain = 0.6;

// A timbre: partials as frequency ratios to the fundamental, with weights
// summing to 1 and their own decay time constants.
struct Timbre {
    double ratio[4];
    double weight[4];
    double decaySeconds[4];
};

// Harmonics whose upper partials die first: a plucked string.
constexpr Timbre kPluck = {{1.0, 2.0, 3.0, 4.0}, {0.5, 0.25, 0.15, 0.1}, {0.30, 0.15, 0.10, 0.075}};
// The inharmonic partials of a struck bar, ringing long.
constexpr Timbre kBell = {{1.0, 2.76, 5.40, 8.93}, {0.55, 0.25, 0.12, 0.08}, {1.2, 0.6, 0.3, 0.15}};

struct Note {
    double start;  // seconds; a note ends exactly where a later one starts,
    double end;    // so the times are written, not summed
    int midiNote;
    const Timbre* timbre;
};

constexpr Note kScore[] = {
    {0.00, 0.60, 69, &kPluck},  // A4
    {0.25, 0.85, 72, &kPluck},  // C5
    {0.50, 1.10, 76, &kPluck},  // E5
    {0.75, 1.35, 81, &kPluck},  // A5
    {1.00, 1.60, 79, &kPluck},  // G5
    {1.25, 1.85, 76, &kPluck},  // E5
    {1.50, 2.00, 74, &kPluck},  // D5
    {2.00, 2.90, 72, &kPluck},  // C5 and E5 together
    {2.00, 2.90, 76, &kPluck},
    {5.00, 6.20, 76, &kBell},  // E5
    {5.40, 6.60, 72, &kBell},  // C5
    {5.80, 7.00, 69, &kBell},  // A4
    {6.20, 7.90, 57, &kBell},  // A3
    {6.60, 7.80, 64, &kBell},  // E4
};

constexpr double kNoiseStart = 3.00;
constexpr double kNoiseEnd = 3.40;
constexpr double kNoiseDecaySeconds = 0.08;

// The demo's own generator (a 32-bit linear congruential one), so the burst
// is the same wherever it is made.
class DemoNoise {
public:
    // Uniform in [-1, 1), from the generator's top 24 bits.
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
    }

private:
    std::uint32_t state_ = 0x4F5254u;
};

std::int64_t frameAt(double seconds, int sampleRate) { return std::llround(seconds * sampleRate); }

double fadeInOut(double t, double length) {
    return std::min(1.0, t / kAttackSeconds) * std::min(1.0, (length - t) / kReleaseSeconds);
}

void addNote(std::vector<double>& mix, const Note& note, int sampleRate) {
    const double fundamental = 440.0 * std::pow(2.0, (note.midiNote - 69) / 12.0);
    const double length = note.end - note.start;
    const std::int64_t first = frameAt(note.start, sampleRate);
    const std::int64_t last = std::min<std::int64_t>(frameAt(note.end, sampleRate), mix.size());
    for (std::int64_t n = first; n < last; ++n) {
        const double t = static_cast<double>(n - first) / sampleRate;
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) {
            const double frequency = fundamental * note.timbre->ratio[k];
            // A partial at or above half the rate would fold back as a
            // pitch that is not in the score.
            if (2.0 * frequency >= sampleRate) {
                continue;
            }
            sum += note.timbre->weight[k] * std::exp(-t / note.timbre->decaySeconds[k]) *
                   std::sin(kTwoPi * frequency * t);
        }
        mix[static_cast<std::size_t>(n)] += kNoteGain * fadeInOut(t, length) * sum;
    }
}

void addNoiseBurst(std::vector<double>& mix, int sampleRate) {
    DemoNoise noise;
    const std::int64_t first = frameAt(kNoiseStart, sampleRate);
    const std::int64_t last = std::min<std::int64_t>(frameAt(kNoiseEnd, sampleRate), mix.size());
    for (std::int64_t n = first; n < last; ++n) {
        const double t = static_cast<double>(n - first) / sampleRate;
        mix[static_cast<std::size_t>(n)] += kNoiseGain * fadeInOut(t, kNoiseEnd - kNoiseStart) *
                                            std::exp(-t / kNoiseDecaySeconds) * noise.next();
    }
}

}  // namespace

std::int64_t demoFrames(int sampleRate) { return frameAt(kDemoSeconds, sampleRate); }

std::vector<float> synthesiseDemo(int sampleRate) {
    std::vector<double> mix(static_cast<std::size_t>(demoFrames(sampleRate)), 0.0);
    for (const Note& note : kScore) {
        addNote(mix, note, sampleRate);
    }
    addNoiseBurst(mix, sampleRate);
    return std::vector<float>(mix.begin(), mix.end());
}
