// The anti-denormal noise every engine adds to its inputs: a 16-bit word
// tripled each sample with two's-complement wrap (1, 3, 9, 27, ...), scaled
// by 1e-15. Its magnitude stays below 32767e-15, far under anything audible
// and far above the denormal range.
#pragma once

#include <cstdint>

namespace ort::dsp {

class NoiseWord {
public:
    // Advances the word and answers this sample's noise value.
    float next() {
        word = static_cast<int16_t>(static_cast<uint16_t>(3u * static_cast<uint16_t>(word)));
        return static_cast<float>(word) * 1e-15f;
    }
    int16_t state() const { return word; }
    void reset() { word = 1; }

private:
    int16_t word = 1;
};

}  // namespace ort::dsp
