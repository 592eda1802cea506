// Where process reads its input: a sound file, or audio made in memory.
// Frames are interleaved floats, read front to back exactly once.
#pragma once

#include <cstdint>

class SampleSource {
public:
    virtual ~SampleSource() = default;

    virtual int channels() const = 0;
    virtual int sampleRate() const = 0;
    virtual std::int64_t frames() const = 0;

    // Exactly `frames` frames following the last read, or a ToolError.
    virtual void read(float* interleaved, std::int64_t frames) = 0;
};
