#include "gui/ToggleButton.h"

#include <cstring>

#include "gfx/Text.h"
#include "gui/EditGesture.h"
#include "gui/BitmapDrawing.h"
#include "gui/MyEditor.h"
#include "resources/SharedArt.h"

namespace ort::gui {

ToggleButton::ToggleButton(myEffectVST* effect, MyEditor* editor, VstInt32 index, const gfx::Rect& rect)
    : fx(effect),
      editor(editor),
      area(rect),
      index(index),
      offBitmap(resources::sharedBitmap(resources::kButtonReleased)),
      onBitmap(resources::sharedBitmap(resources::kButtonPressed)) {}

void ToggleButton::setTexts(const char* off, const char* on) {
    std::memset(offText, 0, sizeof offText);
    std::memset(onText, 0, sizeof onText);
    if (off) std::strncpy(offText, off, sizeof offText - 1);
    if (on) std::strncpy(onText, on, sizeof onText - 1);
}

void ToggleButton::setBitmaps(const gfx::Bitmap* off, const gfx::Bitmap* on) {
    if (off) offBitmap = off;
    if (on) onBitmap = on;
}

void ToggleButton::draw() {
    const bool on = valueIsOn();
    state = on ? 1 : 0;
    gfx::Surface& t = editor->target();
    drawBitmapInRect(t, area, on ? *onBitmap : *offBitmap);
    gfx::drawTextCentered(t, area, on ? onText : offText, on ? gfx::colors::black : gfx::colors::white);
}

void ToggleButton::drawIfChanged() {
    if ((valueIsOn() ? 1 : 0) != state) draw();
}

// The click turns the button to the other state from the one it shows, so
// that a value changed by the host or a preset is never written back
// unchanged by the first click.
void ToggleButton::track() {
    state = valueIsOn() ? 0 : 1;
    {
        const EditGesture gesture(fx, index);
        fx->setParameterAutomated(index, state ? 1.0f : 0.0f);
    }
    editor->redrawParameter(index);
    while (editor->stillDown()) editor->idlePoll();
}

}  // namespace ort::gui
