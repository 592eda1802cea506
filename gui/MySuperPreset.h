// The preset chain: eight steps, each naming one of the 16 presets or
// "off", which the "intslide" parameter blends across. The chain belongs to
// the current program in the effect; this control shows it and edits it
// through the editor, keeping no copy, so the effect saves the chain shown
// whether or not an editor is open. A vertical drag on a step moves it one
// preset per 4 pixels; the first and the last step are never off.
#pragma once

#include <cstdint>

#include "core/myEffectVST.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gui {

class MyEditor;

class MySuperPreset {
public:
    static constexpr int kSteps = 8;
    static constexpr int kOff = -1;
    static constexpr int kLastPreset = 15;
    static constexpr int kDragStep = 4;  // pixels per step of a drag

    // The integer is not used; editors pass the preset parameter's index.
    MySuperPreset(myEffectVST* effect, MyEditor* editor, int unused, const gfx::Rect& rect);

    void track();
    void drawAll();
    // Draws every step when one changed since they were drawn last.
    void drawIfNotYetDrawn();
    void drawOne(int step);
    void setStep(int step, int value);
    int getStep(int step) const;
    // The chain changed in the effect (a program was selected or loaded).
    void markChanged() { drawn = 0; }

    const gfx::Rect& rect() const { return area; }
    const gfx::Rect& cell(int step) const { return cells[step]; }

private:
    int cellAt(int x, int y) const;

    myEffectVST* fx;
    MyEditor* editor;
    const gfx::Bitmap* cellBitmap;
    gfx::Rect area;
    gfx::Rect cells[kSteps];
    std::int16_t drawn = 1;
};

}  // namespace ort::gui
