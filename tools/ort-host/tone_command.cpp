// `ort-host tone`: a sine for trying effects before real material exists.
// Sample n is amplitude * sin(n * (2*pi*freq/rate)), computed in double and
// stored as float.
#include <algorithm>
#include <cmath>
#include <vector>

#include "audio_file.h"
#include "commands.h"
#include "pending_file.h"

namespace {
constexpr sf_count_t kChunkFrames = 4096;
constexpr double kToneSeconds = 2.0;
constexpr double kTwoPi = 6.283185307179586476925286766559;
}  // namespace

int runTone(const Options& options) {
    PendingFile pending(options.output, options.overwrite);
    const int rate = options.rate.value_or(kDefaultRate);
    FloatWavWriter output(pending.descriptor(), options.output, 1, rate);
    const auto total = static_cast<sf_count_t>(std::llround(options.seconds.value_or(kToneSeconds) * rate));
    const double step = kTwoPi * options.toneFrequency / rate;
    std::vector<float> samples(kChunkFrames);
    for (sf_count_t start = 0; start < total; start += kChunkFrames) {
        const sf_count_t frames = std::min(kChunkFrames, total - start);
        for (sf_count_t i = 0; i < frames; ++i) {
            samples[static_cast<std::size_t>(i)] =
                static_cast<float>(options.toneAmplitude * std::sin(step * static_cast<double>(start + i)));
        }
        output.write(samples.data(), frames);
    }
    output.finish();
    pending.commit();
    return 0;
}
