// Moves audio between a file's interleaved frames and the plug-in's
// per-channel buffers. A mono file feeds the first two inputs; a stereo file
// feeds inputs 0 and 1 in order; further inputs get silence. The written
// file always has two channels: outputs 0 and 1, or output 0 twice for a
// one-output plug-in.
#pragma once

#include <vector>

#include "effect.h"

// Throws when the file's channels cannot be fed to the plug-in or it lacks
// the processing call asked for.
void requireUsableLayout(const AEffect& descriptor, int fileChannels, bool accumulate);

class BlockRenderer {
public:
    // `accumulate` uses the descriptor's `process` on outputs cleared before
    // each block instead of processReplacing. Checks requireUsableLayout.
    BlockRenderer(const AEffect& descriptor, int fileChannels, int blockSize, bool accumulate);

    // `frames` (at most the block size) interleaved frames in; the same
    // number of stereo frames out.
    void render(Effect& effect, const float* in, float* stereoOut, int frames);

private:
    int fileChannels_;
    bool accumulate_;
    std::vector<std::vector<float>> inputs_;
    std::vector<std::vector<float>> outputs_;
    std::vector<float*> inputPointers_;
    std::vector<float*> outputPointers_;
};
