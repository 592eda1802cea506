#include "bench_inputs.h"

#include <algorithm>

#include "demo_signal.h"

namespace {
constexpr std::size_t kFedInputs = 2;  // as process feeds a mono file
}

BenchInputs::BenchInputs(int inputCount, int sampleRate, int blockSize, bool silence) {
    const auto block = static_cast<std::size_t>(blockSize);
    if (silence) {
        loop_.assign(2 * block, 0.0f);
        loopFrames_ = blockSize;
    } else {
        loop_ = synthesiseDemo(sampleRate);
        loopFrames_ = static_cast<std::int64_t>(loop_.size());
        // A block running over the end of one pass continues into the next
        // without a copy; the demo is never shorter than one frame.
        const std::size_t pass = loop_.size();
        loop_.reserve(pass + block);
        for (std::size_t i = 0; i < block; ++i) {
            loop_.push_back(loop_[i % pass]);
        }
    }
    fedChannels_ = std::min(static_cast<std::size_t>(inputCount), kFedInputs);
    channels_.resize(static_cast<std::size_t>(inputCount));
    // The last entry stays null: a plug-in without inputs still gets an array.
    pointers_.assign(channels_.size() + 1, nullptr);
    refill();
}

void BenchInputs::refill() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (i < fedChannels_) {
            channels_[i] = loop_;
        } else {
            channels_[i].assign(loop_.size() - static_cast<std::size_t>(loopFrames_), 0.0f);
            pointers_[i] = channels_[i].data();
        }
    }
}

float** BenchInputs::at(std::int64_t frame) {
    const auto offset = static_cast<std::size_t>(frame % loopFrames_);
    for (std::size_t i = 0; i < fedChannels_; ++i) {
        pointers_[i] = channels_[i].data() + offset;
    }
    return pointers_.data();
}
