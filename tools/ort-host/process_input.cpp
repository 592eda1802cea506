/*
 * Opens what process reads. The demo becomes a mono in-memory source at --rate or the default
 * rate; any other name opens an AudioReader.
 */
#include "process_input.h"

#include "audio_file.h"
#include "demo_signal.h"
#include "memory_source.h"

std::unique_ptr<SampleSource> openProcessInput(const Options& options) {
    if (options.input == kDemoInput) {
        const int rate = options.rate.value_or(kDefaultRate);
        return std::make_unique<MemorySource>(synthesiseDemo(rate), 1, rate);
    }
    return std::make_unique<AudioReader>(options.input);
}
