// A bitmap knob sliding along a strip for one parameter: vertical when the
// strip is taller than wide. A plain drag follows the pointer; Shift gives
// a fine drag in which the knob trails the pointer on an XOR guide line;
// Ctrl resets the parameter to its default; Ctrl and Shift switch tempo sync
// and then drag.
#pragma once

#include <cstdint>

#include "core/myEffectVST.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gui {

class MyEditor;

class Fader {
public:
    Fader(myEffectVST* effect, MyEditor* editor, VstInt32 index, const gfx::Rect& strip);

    void track();
    void draw();
    void drawIfChanged();
    // on 0: the plain knob; otherwise colour 0 to 3 lights the knob.
    void setKnobState(VstInt32 on, VstInt32 colour);
    void getKnobState(VstInt32* on, VstInt32* colour) const;

    const gfx::Rect& rect() const { return strip; }
    VstInt32 parameter() const { return index; }
    // Where the knob was drawn last; all zero before the first draw.
    const gfx::Rect& knobRect() const { return previousKnob; }

private:
    gfx::Rect knobFor(float value) const;
    void drawGuideLine(const gfx::Rect& knob);
    int clampVertical(int y, int lo, int hi) const { return y <= lo ? lo + 1 : y > hi ? hi : y; }
    int clampHorizontal(int x, int lo, int hi) const { return x < lo ? lo : x >= hi ? hi - 1 : x; }
    void write(int position, int lo, int hi, std::uint32_t& lastRefresh);
    void trackVertical(bool fine);
    void trackHorizontal(bool fine);

    myEffectVST* fx;
    MyEditor* editor;
    const gfx::Bitmap* knobs[5];  // plain, then colours 0 to 3
    int knob = 0;                 // index into knobs
    gfx::Rect strip;
    gfx::Rect previousKnob;
    bool vertical;
    std::int16_t atEnd = 0;
    float travel;
    float scale;
    int knobHeight;
    int knobWidth;
    int half;
    VstInt32 index;
    float lastValue = -1.0f;
    std::int16_t lineFlag = 0;
    std::int16_t lineEndFlag = 0;
    int lineStartX = -1;  // -1: no line drawn yet
    int lineStartY = 0;
    int lineEndX = 0;
    int lineEndY = 0;
    std::int16_t dirty = 0;
};

}  // namespace ort::gui
