/*
 * Checks that a plug-in's descriptor can take the file's channels in the chosen processing mode,
 * then moves blocks of interleaved file frames through the plug-in. The BlockRenderer constructor
 * runs requireUsableLayout and sizes every per-channel buffer and pointer array once, to the block
 * size. After that, render refills the inputs, calls the plug-in and interleaves outputs 0 and 1
 * into stereo. Those arrays are never resized afterwards, so the pointers handed to the plug-in
 * stay the same from block to block.
 */
#include "block_renderer.h"

#include <algorithm>
#include <string>

#include "tool_error.h"

namespace {
// Far beyond any real plug-in; a larger count is a broken descriptor.
constexpr VstInt32 kMaxChannels = 256;
}  // namespace

void requireUsableLayout(const AEffect& descriptor, int fileChannels, bool accumulate) {
    if (accumulate && descriptor.process == nullptr) {
        throw ToolError("the plug-in has no accumulating process call; leave out --accumulate");
    }
    if (!accumulate && descriptor.processReplacing == nullptr) {
        throw ToolError("the plug-in has no processReplacing call; give --accumulate");
    }
    // Only this pairing is refused; a mono file can feed any number of inputs, since render copies
    // it to both inputs 0 and 1.
    if (fileChannels == 2 && descriptor.numInputs == 1) {
        throw ToolError("the input file is stereo but the plug-in has one input; give it a mono file");
    }
    // The counts are checked before the constructor uses them as vector sizes, where a negative
    // count cast to size_t would be enormous.
    if (descriptor.numInputs < 0 || descriptor.numOutputs < 0 || descriptor.numInputs > kMaxChannels ||
        descriptor.numOutputs > kMaxChannels) {
        throw ToolError("the plug-in declares " + std::to_string(descriptor.numInputs) + " inputs and " +
                        std::to_string(descriptor.numOutputs) + " outputs; ort-host takes 0 to 256 of each");
    }
    // render reads outputs_[0] unconditionally, so at least one output must exist.
    if (descriptor.numOutputs == 0) {
        throw ToolError("the plug-in has no outputs");
    }
}

BlockRenderer::BlockRenderer(const AEffect& descriptor, int fileChannels, int blockSize, bool accumulate)
    : fileChannels_(fileChannels), accumulate_(accumulate) {
    requireUsableLayout(descriptor, fileChannels, accumulate);
    const auto size = static_cast<std::size_t>(blockSize);
    // Buffers hold exactly blockSize frames, which is why render must never be given more frames
    // than that.
    inputs_.assign(static_cast<std::size_t>(descriptor.numInputs), std::vector<float>(size, 0.0f));
    outputs_.assign(static_cast<std::size_t>(descriptor.numOutputs), std::vector<float>(size, 0.0f));
    for (auto& channel : inputs_) {
        inputPointers_.push_back(channel.data());
    }
    for (auto& channel : outputs_) {
        outputPointers_.push_back(channel.data());
    }
    // A plug-in without inputs still gets a valid array to ignore.
    inputPointers_.push_back(nullptr);
}

void BlockRenderer::render(Effect& effect, const float* in, float* stereoOut, int frames) {
    const std::size_t count = static_cast<std::size_t>(frames);
    for (std::size_t input = 0; input < inputs_.size(); ++input) {
        float* channel = inputs_[input].data();
        // Inputs beyond the second are zeroed on every block rather than once, so anything written
        // there does not carry over to the next block.
        if (input >= 2) {
            std::fill(channel, channel + count, 0.0f);
            continue;
        }
        // For a stereo file, input 1 at frame 3 reads in[3 * 2 + 1] = in[7]; for a mono file both
        // inputs read in[frame].
        const std::size_t source = fileChannels_ == 1 ? 0 : input;
        for (std::size_t frame = 0; frame < count; ++frame) {
            channel[frame] = in[frame * static_cast<std::size_t>(fileChannels_) + source];
        }
    }
    if (accumulate_) {
        // Accumulating processing adds into its outputs, so only the frames about to be processed
        // are cleared first.
        for (auto& channel : outputs_) {
            std::fill(channel.begin(), channel.begin() + static_cast<std::ptrdiff_t>(count), 0.0f);
        }
        effect.processAccumulating(inputPointers_.data(), outputPointers_.data(), frames);
    } else {
        effect.processReplacing(inputPointers_.data(), outputPointers_.data(), frames);
    }
    const float* left = outputs_[0].data();
    const float* right = outputs_.size() > 1 ? outputs_[1].data() : left;
    for (std::size_t frame = 0; frame < count; ++frame) {
        stereoOut[2 * frame] = left[frame];
        stereoOut[2 * frame + 1] = right[frame];
    }
}
