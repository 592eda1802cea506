// The artwork every plug-in library carries, painted by the project's own
// code the first time it is asked for: the two button faces, the fader
// knobs in both orientations, the preset grid's title strip and pressed
// slot, the two-dimensional fader's cursor icons and
// the about picture. Identified by the resource numbers the editors use.
#pragma once

#include "gfx/Icon.h"
#include "gfx/Surface.h"

namespace ort::resources {

enum SharedBitmapId : int {
    kAboutPicture = 106,
    kVerticalKnob = 105,        // plain, 12 x 13
    kVerticalKnobLit1 = 108,
    kHorizontalKnob = 109,      // plain, 13 x 12
    kPresetTitle = 111,         // under the preset grid's title line
    kButtonPressed = 112,       // also "on" and "full"
    kButtonReleased = 113,      // also "off" and "empty"
    kSlotPressed = 114,         // a preset slot under the pointer
    kHorizontalKnobLit1 = 118,
    kHorizontalKnobLit3 = 119,
    kHorizontalKnobLit0 = 120,
    kHorizontalKnobLit2 = 121,
    kVerticalKnobLit3 = 122,
    kVerticalKnobLit0 = 123,
    kVerticalKnobLit2 = 124,
};

// The background of a plug-in's editor: each plug-in paints its own.
constexpr int kBackground = 115;

// The two-dimensional fader's cursors, 16 x 16.
constexpr int kFirstCursorIcon = 125;
constexpr int kLastCursorIcon = 134;

// Null for a number that is not shared artwork.
const gfx::Bitmap* sharedBitmap(int id);
const gfx::Icon* sharedIcon(int id);

}  // namespace ort::resources
