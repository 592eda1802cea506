// Sound files through libsndfile: anything it reads comes in as floats,
// everything written goes out as 32-bit float WAV without clipping.
#pragma once

#include <sndfile.h>

#include <string>

#include "sample_source.h"

class AudioReader : public SampleSource {
public:
    explicit AudioReader(const std::string& path);
    ~AudioReader() override;
    AudioReader(const AudioReader&) = delete;
    AudioReader& operator=(const AudioReader&) = delete;

    int channels() const override { return info_.channels; }
    int sampleRate() const override { return info_.samplerate; }
    std::int64_t frames() const override { return info_.frames; }

    void read(float* interleaved, std::int64_t frames) override;

private:
    bool endsBeforeItsHeader() const;

    std::string path_;
    int fd_ = -1;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

class FloatWavWriter {
public:
    // Writes to an open descriptor, which stays the caller's to close.
    FloatWavWriter(int fd, const std::string& shownName, int channels, int sampleRate);
    ~FloatWavWriter();
    FloatWavWriter(const FloatWavWriter&) = delete;
    FloatWavWriter& operator=(const FloatWavWriter&) = delete;

    void write(const float* interleaved, sf_count_t frames);
    // Completes the header; must succeed before the file is committed.
    void finish();

private:
    std::string shownName_;
    SNDFILE* file_ = nullptr;
};
