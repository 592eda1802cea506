/*
 * Lays out eight step cells across the control's rectangle, draws each step's preset number or
 * "off" on the shared button bitmap, and edits one step at a time by vertical mouse drags. The
 * step values live in the editor, read through chainStepValue and written through
 * setChainStepValue. The drawn flag records whether the screen matches those values: setStep and
 * markChanged clear it, and drawAll and the end of a drag set it.
 */
#include "gui/MySuperPreset.h"

#include <cstdio>

#include "gfx/Text.h"
#include "gui/BitmapDrawing.h"
#include "gui/MyEditor.h"
#include "resources/SharedArt.h"

namespace ort::gui {

MySuperPreset::MySuperPreset(myEffectVST* effect, MyEditor* editor, int, const gfx::Rect& rect)
    : fx(effect), editor(editor), cellBitmap(resources::sharedBitmap(resources::kButtonReleased)), area(rect) {
    // A missing bitmap gives b = 0, and every cell becomes zero wide.
    const int b = cellBitmap ? cellBitmap->width() : 0;
    const int span = rect.right - (rect.left + b);
    for (int i = 0; i < kSteps; ++i) {
        // Dividing by 7, one less than kSteps, puts the first cell at the left edge and the last
        // flush with the right: with left 0, right 400 and a 40-pixel bitmap, span is 360 and cell
        // 7 runs from 360 to 400.
        const int left = rect.left + span * i / 7;
        cells[i] = {left, rect.top, left + b, rect.bottom};
    }
}

int MySuperPreset::getStep(int step) const {
    // Out-of-range steps read as off and never reach the editor.
    return step >= 0 && step < kSteps ? editor->chainStepValue(step) : kOff;
}

void MySuperPreset::setStep(int step, int value) {
    if (step < 0 || step >= kSteps) return;
    editor->setChainStepValue(step, value);
    // Clearing drawn makes the next drawIfNotYetDrawn repaint every cell.
    drawn = 0;
}

void MySuperPreset::drawOne(int step) {
    if (step < 0 || step >= kSteps) return;
    gfx::Surface& t = editor->target();
    if (cellBitmap) drawBitmapInRect(t, cells[step], *cellBitmap);
    const int value = getStep(step);
    char text[16] = "off";
    // Values show one-based: preset 0 prints " 1" and preset 15 prints "16".
    if (value != kOff) std::snprintf(text, sizeof text, "%2d", value + 1);
    gfx::drawTextCentered(t, cells[step], text, gfx::colors::white);
}

void MySuperPreset::drawAll() {
    for (int i = 0; i < kSteps; ++i) drawOne(i);
    drawn = 1;
}

void MySuperPreset::drawIfNotYetDrawn() {
    if (!drawn) drawAll();
}

int MySuperPreset::cellAt(int x, int y) const {
    int found = -1;
    for (int i = 0; i < kSteps; ++i)
        if (cells[i].contains(x, y)) found = i;
    return found;
}

void MySuperPreset::track() {
    Point mouse;
    editor->getMouse(&mouse);
    const int step = cellAt(mouse.x, mouse.y);
    if (step < 0) return;
    int lastY = mouse.y;
    bool changed = false;
    while (editor->stillDown()) {
        editor->getMouse(&mouse);
        const int value = getStep(step);
        int next = value;
        // A move counts only once it passes kDragStep pixels beyond the last counted position;
        // smaller moves just idle, so a slow drag still adds up.
        if (mouse.y < lastY - kDragStep) {
            if (value < kLastPreset) ++next;
        } else if (mouse.y > lastY + kDragStep) {
            if (value > kOff) --next;
            // Dragging the first or last step down from preset 0 lands on 0 again, so next equals
            // value and nothing is written.
            if (next == kOff && (step == 0 || step == kSteps - 1)) next = 0;
        } else {
            editor->idlePoll();
            continue;
        }
        lastY = mouse.y;
        if (next != value) {
            setStep(step, next);
            changed = true;
        }
        drawOne(step);
    }
    // The dragged cell was redrawn after each change, so the screen is current even though setStep
    // cleared drawn.
    drawn = 1;
    // The chain is no parameter: the host learns that the state it saves
    // has changed.
    if (changed) fx->updateDisplay();
}

}  // namespace ort::gui
