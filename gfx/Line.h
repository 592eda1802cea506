// One-pixel lines as MoveTo/LineTo draw them with a one-pixel pen.
//
// A line from (x0, y0) to (x1, y1) steps along its major axis (x when
// |dx| >= |dy|, so diagonals too) from the start up to but not including
// the end, one pixel per step; a zero-length line draws nothing. So a
// polyline joins without drawing any corner twice, and a line drawn twice
// in XOR mode leaves no trace.
//
// On each step the minor coordinate is the exact point of the ideal line
// rounded to the nearest pixel, halves toward the larger coordinate. The
// rule depends only on where the ideal line passes, not on the direction
// it is drawn in: A to B and B to A light the same pixels except their
// ends (A to B includes A and leaves out B, B to A the other way round).
// The rule is evaluated exactly at each pixel, so clipping never moves a
// pixel, and only the part of a line over the surface costs time.
#pragma once

#include "gfx/Color.h"
#include "gfx/Surface.h"

namespace ort::gfx {

enum class PenMode {
    copyPen,  // the pixel becomes the pen colour
    xorPen,   // the pixel is XORed with the pen colour; a white pen inverts
};

void drawLine(Surface& surface, int x0, int y0, int x1, int y1, Color color, PenMode mode = PenMode::copyPen);

// A pen with a current position, for code that draws as MoveTo/LineTo do.
class Pen {
public:
    explicit Pen(Color color, PenMode mode = PenMode::copyPen) : color_(color), mode_(mode) {}

    void moveTo(int x, int y) {
        x_ = x;
        y_ = y;
    }
    // Draws from the current position to (x, y), which becomes the current
    // position.
    void lineTo(Surface& surface, int x, int y) {
        drawLine(surface, x_, y_, x, y, color_, mode_);
        moveTo(x, y);
    }

    int x() const { return x_; }
    int y() const { return y_; }
    Color color() const { return color_; }
    PenMode mode() const { return mode_; }
    void setColor(Color color) { color_ = color; }
    void setMode(PenMode mode) { mode_ = mode; }

private:
    Color color_;
    PenMode mode_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace ort::gfx
