// A point on the plane around the listener: x from left (−) to right (+),
// y from back (−) to front (+); the listener sits at the origin and the
// ears at x = ±0.5.
#pragma once

namespace ort::transit {

struct PlanePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The trajectory control draws in a unit square whose y grows downward:
// u = x·0.5 + 0.5, w = −y·0.5 + 0.5. Points outside the −1..1 plane land
// outside 0..1 on purpose; the control clips when it draws.
struct EditorSquarePoint {
    float u = 0.0f;
    float w = 0.0f;
};

inline EditorSquarePoint toEditorSquare(PlanePoint p) { return {p.x * 0.5f + 0.5f, -p.y * 0.5f + 0.5f}; }

}  // namespace ort::transit
