// The step routines of the interpolation speed that every plug-in has
// (0 to 30 seconds; display text "%3.1f" of 30 x value): one tenth of a
// second per step, a whole second while Shift was held at the press.
#pragma once

#include "core/myEffectVST.h"

namespace ort::gui {

class MyEditor;

// The normalised value one step up (direction 1) or down (-1) from the
// number at the start of `shownText`; a text without a number counts as 0.
// The result is what "%3.1f s" shows of the new number, over 30, within 0
// to 1.
float steppedSpeed(const char* shownText, int direction, bool coarse);

// One step of the speed parameter: a synchronised speed moves to the next
// longer or shorter note value; otherwise the shown number steps, and the
// new value is written and redrawn.
void stepSpeedParameter(MyEditor& editor, VstInt32 index, int direction);

}  // namespace ort::gui
