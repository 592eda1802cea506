/*
 * Serves an interleaved float buffer through the SampleSource interface. Frames are handed out in
 * order from a cursor that only moves forward.
 */
#include "memory_source.h"

#include <algorithm>

#include "tool_error.h"

MemorySource::MemorySource(std::vector<float> interleaved, int channels, int sampleRate)
    : samples_(std::move(interleaved)), channels_(channels), sampleRate_(sampleRate) {}

std::int64_t MemorySource::frames() const {
    return static_cast<std::int64_t>(samples_.size() / static_cast<std::size_t>(channels_));
}

void MemorySource::read(float* interleaved, std::int64_t frames) {
    const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels_);
    // Comparing against what remains avoids overflow in next_ + count. For example, with 10
    // samples and next_ at 8, a one-frame stereo read needs 2 and succeeds.
    if (count > samples_.size() - next_) {
        throw ToolError("read past the end of the audio in memory");
    }
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(next_), count, interleaved);
    next_ += count;
}
