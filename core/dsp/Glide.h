// The one-pole glide the engines smooth every audible change with: each
// sample the value moves a fixed fraction of the way to its target.
#pragma once

namespace ort::dsp {

inline void glide(float& value, float target, float fraction) { value += (target - value) * fraction; }

}  // namespace ort::dsp
