// Audio already in memory (the built-in demo), read like a file.
#pragma once

#include <vector>

#include "sample_source.h"

class MemorySource : public SampleSource {
public:
    MemorySource(std::vector<float> interleaved, int channels, int sampleRate);

    int channels() const override { return channels_; }
    int sampleRate() const override { return sampleRate_; }
    std::int64_t frames() const override;
    void read(float* interleaved, std::int64_t frames) override;

private:
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
    std::size_t next_ = 0;  // index of the next sample to read
};
