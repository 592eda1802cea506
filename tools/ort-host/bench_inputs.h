// The plug-in's input channels for bench: the demo repeated end to end (or
// silence) in the first two inputs, silence in any others. The material is
// made once before timing starts and the plug-in reads it in place, so a
// timed run does nothing between process calls but pick pointers.
#pragma once

#include <cstdint>
#include <vector>

class BenchInputs {
public:
    BenchInputs(int inputCount, int sampleRate, int blockSize, bool silence);

    // Puts back what a plug-in writing into its inputs may have changed.
    void refill();

    // Input pointers for the block starting at `frame` (at most one block
    // long).
    float** at(std::int64_t frame);

private:
    std::vector<float> loop_;  // one pass of the material and one block more
    std::int64_t loopFrames_;  // one pass
    std::vector<std::vector<float>> channels_;
    std::vector<float*> pointers_;
    std::size_t fedChannels_;  // the inputs fed the material
};
