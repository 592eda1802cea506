// A stretch between two ends within 0..1 (Stasis's segment, Echoes' tap
// times, Prism's filter range), set either by its ends or, from the 2-D
// control, by its center and width.
#pragma once

#include <algorithm>

#include "core/Normalised.h"

namespace ort {

struct Span {
    float low;
    float high;
    float center;
    float width;
};

// From two ends. Records from chunks and files may hold the high end below
// the low one: the ends are kept in order within 0..1, so no negative width
// reaches the host or an engine; center and width follow the ends.
inline Span spanFromEnds(float low, float high) {
    low = clampNormalised(low);
    high = std::max(low, clampNormalised(high));
    return {low, high, (low + high) / 2.0f, high - low};
}

// From the 2-D control: both coordinates stay as they were set (recomputing
// one from the cut ends would shrink the span for good each time the center
// meets an edge); only the ends are cut at 0 and 1. `snap` moves the ends
// onto the tempo grid where they follow it: snap(low, high) -> Span ends.
template <class Snap>
Span spanFromShape(float center, float width, Snap snap) {
    float low = std::clamp(center - width / 2.0f, 0.0f, 1.0f);
    float high = std::clamp(center + width / 2.0f, 0.0f, 1.0f);
    snap(low, high);
    const Span ends = spanFromEnds(low, high);
    return {ends.low, ends.high, center, width};
}

inline Span spanFromShape(float center, float width) {
    return spanFromShape(center, width, [](float&, float&) {});
}

}  // namespace ort
