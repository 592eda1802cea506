// Keeps the feedback loop bounded without the user riding the feedback fader:
// while the fed-back signal (less its slow mean) stays above 0.125 the
// governor level drains and the loop gain follows it down; in quiet passages
// it climbs back, so the loop gain settles at 0.25.
#pragma once

#include "core/dsp/Glide.h"

#include <cmath>

namespace ort::echoes {

class FeedbackGovernor {
public:
    // The loop gain to apply to this sample's feedback.
    float gain() const { return loopGain; }
    float average() const { return mean; }

    // Takes this sample's feedback and answers it with its slow mean removed,
    // updating the mean, the level and the loop gain for the next sample.
    float step(float feedback) {
        const float d = feedback - mean;
        mean += d * 0.0001f;
        float e = level + 0.125f - std::fabs(d);
        if (e > 0.25f) e = 0.25f;
        level = e > 0.0f ? e : 0.0f;
        dsp::glide(loopGain, level, 0.0005f);
        return d;
    }

    void reset() {
        mean = 0.0f;
        level = 1.0f;
        loopGain = 1.0f;
    }

private:
    float mean = 0.0f;
    float level = 1.0f;
    float loopGain = 1.0f;
};

}  // namespace ort::echoes
