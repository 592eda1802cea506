// What every effect's parameter table shares: the slide-time range, the
// kinds more than one effect shows, and the rows of the bank's own
// parameters ("preset", the chain slider, the slide time, "load speed").
#pragma once

#include "core/ParameterBinding.h"
#include "core/ParameterKind.h"

namespace ort {

// The parameters every effect has at the same indices.
enum SharedParam : VstInt32 { kPresetParam = 0, kSliderParam = 1, kSpeedParam = 2 };

// The slide time of a morph at 1.0.
constexpr float kSlideRangeSeconds = 30.0f;

// The slide time in seconds, and back.
float slideSeconds(float v, const KindContext&);
float fromSlideSeconds(float seconds, const KindContext&);
float slideRangeSeconds(const KindContext&);

// A whole percent, "%3.0f" %.
extern const ParameterKind kPercentKind;
// The slide time as the host and the value boxes show it: "%3.1f" s in
// steps of 0.1 and 1 s up to the range, stepped texts written "%3.1f s".
extern const ParameterKind kSlideTimeKind;
// The chain slider as a fraction, "%6.4f" %.
extern const ParameterKind kSliderFractionKind;
// The chain slider on the slide-time scale, "%3.1f" %.
extern const ParameterKind kSliderTenthsKind;

// The rows of the bank's own parameters: "preset" and the chain slider and
// slide time at their fixed indices, "load speed" where the effect puts it.
template <class Program, class Preset>
constexpr ParameterBinding<Program, Preset> presetBinding() {
    return {kPresetParam, {"preset", nullptr, nullptr}};
}
template <class Program, class Preset>
constexpr ParameterBinding<Program, Preset> sliderBinding(const ParameterKind* kind, const char* name = "intslide") {
    return {kSliderParam, {name, kind, nullptr}};
}
template <class Program, class Preset>
constexpr ParameterBinding<Program, Preset> speedBinding(const ParameterKind* kind, const char* name = "speedint") {
    return {kSpeedParam, {name, kind, nullptr}};
}
template <class Program, class Preset>
constexpr ParameterBinding<Program, Preset> loadSpeedBinding(VstInt32 index) {
    return {index, {"load speed", &kOnOffKind, nullptr}};
}

}  // namespace ort
