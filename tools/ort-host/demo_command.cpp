// `ort-host demo`: the built-in demo (see demo_signal.h) as a mono 32-bit
// float WAV, to listen to or to feed other tools.
#include <vector>

#include "audio_file.h"
#include "commands.h"
#include "demo_signal.h"
#include "pending_file.h"

int runDemo(const Options& options) {
    PendingFile pending(options.output, options.overwrite);
    const int rate = options.rate.value_or(kDefaultRate);
    const std::vector<float> samples = synthesiseDemo(rate);
    FloatWavWriter output(pending.descriptor(), options.output, 1, rate);
    output.write(samples.data(), static_cast<sf_count_t>(samples.size()));
    output.finish();
    pending.commit();
    return 0;
}
