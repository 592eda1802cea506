// Drives a motion engine from plain vectors, and sets it up still or with
// every part moving.
#pragma once

#include "plugins/transit/MotionEngine.h"
#include "plugins/transit/ParameterMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

namespace ort::transit::test {

struct Stereo {
    std::vector<float> left, right;
};

using Builds = ::testing::Types<std::integral_constant<int, 1>, std::integral_constant<int, 2>>;

inline std::vector<float> tone(int frames, float step) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) out[i] = 0.5f * std::sin(step * static_cast<float>(i));
    return out;
}

inline std::vector<float> silence(int frames) { return std::vector<float>(static_cast<std::size_t>(frames)); }

template <int Channels>
class EngineRig {
public:
    MotionEngine<Channels>& engine() { return *owned; }

    // Separate outputs; the left input feeds every source unless a right one is given.
    Stereo run(const std::vector<float>& left, const std::vector<float>& right = {}, bool accumulate = false,
               Stereo onto = {}) {
        if (onto.left.empty()) onto = {silence(int(left.size())), silence(int(left.size()))};
        const float* inputs[2] = {left.data(), right.empty() ? left.data() : right.data()};
        float* outputs[2] = {onto.left.data(), onto.right.data()};
        owned->process(inputs, outputs, static_cast<int>(left.size()), accumulate);
        return onto;
    }

    // The mono build given one buffer for both outputs.
    std::vector<float> runIntoOneBuffer(const std::vector<float>& input, bool accumulate = false,
                                        std::vector<float> onto = {}) {
        if (onto.empty()) onto.resize(input.size());
        const float* inputs[1] = {input.data()};
        float* outputs[2] = {onto.data(), onto.data()};
        owned->process(inputs, outputs, static_cast<int>(input.size()), accumulate);
        return onto;
    }

    // Centres jump at once to x = 2X − 1 (∓ separation), y = 2Y − 1; no orbit,
    // no attenuation, one sample of delay, all wet, 0 dB (gain 2).
    void placeStill(float x, float y, float separation = 0.5f) {
        MotionEngine<Channels>& e = *owned;
        e.setOrbitRadius(0.0f);
        e.setOrbitPhaseIncrement(0.0f);
        e.setCentreGlideCoefficient(1.0f);
        e.setCentreX(x);
        e.setCentreY(y);
        e.setSeparation(separation);
        e.setAttenuationDepth(0.0f);
        e.setDelayDepth(0.0f);
        e.setWetShare(1.0f);
        e.setVolumeGain(2.0f);
    }

    // Orbit, glides, delay, attenuation and cross-mix all at work.
    void setMoving() {
        MotionEngine<Channels>& e = *owned;
        e.setWetShare(0.7f);
        e.setVolumeGain(volumeGain(1.0f));
        e.setAttenuationDepth(0.6f);
        e.setDelayDepth(1.0f);
        e.setCentreGlideCoefficient(centreGlideCoefficient(0.01f, 44100.0f));
        e.setOrbitRadius(1.0f);
        e.setOrbitPhaseIncrement(orbitPhaseIncrement(orbitFrequency(0.8f), 44100.0f));
        e.setCentreX(0.9f);
        e.setCentreY(0.1f);
        e.setSeparation(1.0f);
        e.setPhaseOffset(phaseOffsetSteps(0.2f));
    }

private:
    std::unique_ptr<MotionEngine<Channels>> owned = std::make_unique<MotionEngine<Channels>>();
};

}  // namespace ort::transit::test
