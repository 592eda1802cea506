/*
 * Defines the slide-time conversions, which scale a 0..1 value linearly onto kSlideRangeSeconds,
 * and the shared kinds built on them.
 */
#include "core/SharedParameters.h"

namespace ort {

// A value of 0.5 gives 15 s, and fromSlideSeconds divides back, so 15 s gives 0.5.
float slideSeconds(float v, const KindContext&) { return kSlideRangeSeconds * v; }
float fromSlideSeconds(float seconds, const KindContext&) { return seconds / kSlideRangeSeconds; }
float slideRangeSeconds(const KindContext&) { return kSlideRangeSeconds; }

const ParameterKind kPercentKind{"%3.0f", "%", percentOf, fromPercent, 1.0f, 10.0f, 0.0f, hundred, "%f"};
const ParameterKind kSlideTimeKind{"%3.1f", "s", slideSeconds, fromSlideSeconds, 0.1f, 1.0f, 0.0f,
                                   slideRangeSeconds, "%3.1f s"};
const ParameterKind kSliderFractionKind{"%6.4f", "%", identity, identity, 0.0f, 0.0f, 0.0f, unlimited, "%f"};
// Shows the slider through the slide-time seconds conversion, but with zero steps and unlimited in
// place of the slide range.
const ParameterKind kSliderTenthsKind{"%3.1f", "%", slideSeconds, fromSlideSeconds, 0.0f, 0.0f, 0.0f, unlimited, "%f"};

}  // namespace ort
