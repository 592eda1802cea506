/*
 * Shows one parameter's display text on a black field and turns vertical drags into the editor's
 * step calls. drawIfChanged repaints when the value differs from the one last drawn, or when
 * setState has marked the field dirty. track can first toggle tempo sync, then steps the value for
 * as long as the button stays down.
 */
#include "gui/ValueDisplay.h"

#include "gfx/Fill.h"
#include "gfx/Text.h"
#include "gui/EditGesture.h"
#include "gui/MyEditor.h"

namespace ort::gui {

ValueDisplay::ValueDisplay(myEffectVST* effect, MyEditor* editor, VstInt32 index, const gfx::Rect& rect)
    : fx(effect), editor(editor), area(rect), index(index) {}

void ValueDisplay::draw() {
    // Light blue marks sync, or a state set with colour 1 and a nonzero on flag.
    const bool lit = fx->isSyncOn(index) || (colourIndex == 1 && onFlag);
    dirty = 0;
    // lastValue starts at -1, so the first drawIfChanged draws unless the parameter reads exactly
    // -1.
    lastValue = fx->getParameter(index);
    char text[64] = {};
    editor->parameterText(index, text);
    text[sizeof text - 1] = '\0';
    gfx::Surface& t = editor->target();
    gfx::fillRect(t, area, gfx::colors::black);
    gfx::drawTextCentered(t, area, text, lit ? gfx::colors::lightBlue : gfx::colors::cream);
}

void ValueDisplay::drawIfChanged() {
    if (fx->getParameter(index) != lastValue || dirty) draw();
}

void ValueDisplay::setState(VstInt32 on, VstInt32 colour) {
    dirty = 1;
    colourIndex = static_cast<std::int16_t>(colour);
    onFlag = static_cast<std::int16_t>(on);
    // postUpdate asks the editor for a redraw rather than drawing here.
    editor->postUpdate();
}

void ValueDisplay::getState(VstInt32* on, VstInt32* colour) const {
    if (on) *on = onFlag;
    if (colour) *colour = colourIndex;
}

void ValueDisplay::track() {
    // The gesture object lives for the whole drag, the sync toggle included.
    const EditGesture gesture(fx, index);
    Point mouse;
    editor->getMouse(&mouse);
    int lastY = mouse.y;
    if (editor->isShiftCodeDown() && fx->canSync(index)) {
        fx->toggleSync(index);
        editor->setControlState(index, fx->isSyncOn(index) ? 1 : 0, 1);
        // The effect recomputes the value in its new mode.
        fx->setParameter(index, fx->getParameter(index));
        draw();
    }
    // With sync on, the mouse must move more than 5 pixels past lastY: starting from 100, y 94
    // steps up but y 95 does not. Without sync, every pixel of movement makes a step.
    const int zone = fx->isSyncOn(index) ? kSyncDeadZone : 0;
    while (editor->stillDown()) {
        editor->getMouse(&mouse);
        if (mouse.y < lastY - zone) {
            editor->stepUp(index);
            lastY = mouse.y;
        } else if (mouse.y > lastY + zone) {
            editor->stepDown(index);
            lastY = mouse.y;
        } else {
            editor->idlePoll();
        }
    }
}

}  // namespace ort::gui
