// A two-state bitmap button for a parameter that is off below 0.5 and on
// from 0.5. A click flips it; there is no drag.
#pragma once

#include <cstdint>

#include "core/myEffectVST.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gui {

class MyEditor;

class ToggleButton {
public:
    static constexpr int kTextSize = 20;

    // Off shows the released button face with white text, on the pressed
    // face with black text, until the plug-in sets its own.
    ToggleButton(myEffectVST* effect, MyEditor* editor, VstInt32 index, const gfx::Rect& rect);

    void setTexts(const char* offText, const char* onText);
    void setBitmaps(const gfx::Bitmap* off, const gfx::Bitmap* on);

    void track();
    void draw();
    void drawIfChanged();

    const gfx::Rect& rect() const { return area; }
    VstInt32 parameter() const { return index; }

private:
    bool valueIsOn() const { return fx->getParameter(index) >= 0.5f; }

    myEffectVST* fx;
    MyEditor* editor;
    gfx::Rect area;
    VstInt32 index;
    char offText[kTextSize] = {};
    char onText[kTextSize] = {};
    const gfx::Bitmap* offBitmap;
    const gfx::Bitmap* onBitmap;
    std::int16_t state = 0;  // the state drawn last
};

}  // namespace ort::gui
