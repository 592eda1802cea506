// The painters behind resources/SharedArt.h, one per kind of picture.
#pragma once

#include "gfx/Icon.h"
#include "gfx/Surface.h"

namespace ort::resources {

constexpr int kButtonWidth = 20;
constexpr int kButtonHeight = 18;
constexpr int kKnobLength = 13;   // along the fader
constexpr int kKnobBreadth = 12;  // across it
constexpr int kCursorSize = 16;

// Released: a dark raised face for white text. Pressed: a light, pressed-in
// face for black text.
gfx::Bitmap paintButton(bool pressed);

// A preset slot while the pointer holds it: the button's shape in the lit
// blue, on which both the white number of an empty slot and the black one
// of a full slot read.
gfx::Bitmap paintPressedSlot();

// The strip behind the preset grid's cream title line: a recessed dark
// readout, stretched to the grid's width.
gfx::Bitmap paintPresetTitle();

// A knob cap for a vertical (12 x 13) or horizontal (13 x 12) fader, plain
// (litColour -1) or with its centre lit in colour 0 to 3.
gfx::Bitmap paintKnob(bool vertical, int litColour);

// A ball with a cross; the horizontal arm shows the x axis state, the
// vertical arm the y axis state (-1 off, 0 or 2); `synced` lights the ball.
gfx::Icon paintCursor(int xState, int yState, bool synced);

gfx::Bitmap paintAboutPicture();

}  // namespace ort::resources
