// Test audio through libsndfile: inputs written in any format, outputs
// read back exactly as stored.
#pragma once

#include <sndfile.h>

#include <string>
#include <vector>

struct Audio {
    int channels = 0;
    int sampleRate = 0;
    int format = 0;
    std::vector<float> samples;  // interleaved

    std::size_t frames() const { return channels == 0 ? 0 : samples.size() / static_cast<std::size_t>(channels); }
    float at(std::size_t frame, int channel) const {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }
};

void writeAudio(const std::string& path, const Audio& audio);
// Mono 16-bit PCM from exact integer samples.
void writePcm16(const std::string& path, int sampleRate, const std::vector<short>& samples);
// Fails the calling test (and returns empty audio) when unreadable.
Audio readAudio(const std::string& path);
