// A Stasis effect of either build on a scripted host with a held clock.
#pragma once

#include "plugins/stasis/Stasis.h"
#include "tests/support/EffectFixture.h"

namespace ort::stasis {

using StereoStasis = test::EffectFixture<StasisStereoVST>;
using MonoStasis = test::EffectFixture<StasisVST>;

// A fraction of the buffer from milliseconds at 44100 Hz.
inline float msFraction(float ms) { return ms * 44100.0f / (131072.0f * 1000.0f); }

}  // namespace ort::stasis
