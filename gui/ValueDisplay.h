// A black field showing a parameter's text. Dragging up or down steps the
// value through the plug-in editor's step routines; Ctrl and Shift switch
// tempo sync first. Synchronised values show in light blue and need more
// than 5 pixels of movement per step.
#pragma once

#include <cstdint>

#include "core/myEffectVST.h"
#include "gfx/Rect.h"

namespace ort::gui {

class MyEditor;

class ValueDisplay {
public:
    static constexpr int kSyncDeadZone = 5;

    ValueDisplay(myEffectVST* effect, MyEditor* editor, VstInt32 index, const gfx::Rect& rect);

    void track();
    void draw();
    void drawIfChanged();
    void setState(VstInt32 on, VstInt32 colour);
    void getState(VstInt32* on, VstInt32* colour) const;

    const gfx::Rect& rect() const { return area; }
    VstInt32 parameter() const { return index; }

private:
    myEffectVST* fx;
    MyEditor* editor;
    gfx::Rect area;
    VstInt32 index;
    float lastValue = -1.0f;
    std::int16_t dirty = 0;
    std::int16_t colourIndex = 0;
    std::int16_t onFlag = 0;
};

}  // namespace ort::gui
