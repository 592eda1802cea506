/*
 * Lays out and draws the preset grid and runs a click on it. The constructor splits the rectangle
 * into nine rows of two half-width cells, with the title taking the last row, and places the
 * progress bar on the left column's last pixel column. All drawing goes to the editor's window
 * pixels. drawCell invalidates the bar it may cover, and drawProgressBar redraws only when its
 * fill changed or was invalidated. track resolves the click, tells the editor, and redraws the
 * cell, the bar and the title.
 */
#include "gui/MyPreset.h"

#include <cstdio>

#include "gfx/Line.h"
#include "gfx/Text.h"
#include "gui/BitmapDrawing.h"
#include "gui/EditGesture.h"
#include "gui/MyEditor.h"
#include "resources/SharedArt.h"

namespace ort::gui {

MyPreset::MyPreset(myEffectVST* effect, MyEditor* editor, VstInt32 presetParameter, const gfx::Rect& rect)
    : fx(effect),
      editor(editor),
      emptySlot(resources::sharedBitmap(resources::kButtonReleased)),
      pressedSlot(resources::sharedBitmap(resources::kSlotPressed)),
      fullSlot(resources::sharedBitmap(resources::kButtonPressed)),
      titleBackground(resources::sharedBitmap(resources::kPresetTitle)),
      area(rect),
      presetParameter(presetParameter) {
    const int c = (rect.right - rect.left) / 2;
    const int d = (rect.bottom - rect.top) / 9;
    // Slot k·8 + j sits in column k, row j: in a 100 by 90 rectangle at the origin, d is 10 and
    // slot 9 covers (50, 10) to (100, 20).
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < kRows; ++j)
            cells[k * kRows + j] = {rect.left + k * c, rect.top + j * d, rect.left + k * c + c, rect.top + (j + 1) * d};
    titleArea = {rect.left, rect.top + 8 * d, rect.right, rect.top + 9 * d};
    barX = rect.left + c - 1;
    barBottom = rect.top + 8 * d - 1;
    barHeight = 8 * d - 1;
}

float MyPreset::recallValue(int slot) {
    // The preset parameter loads trunc(15 v): the middle of a slot's range
    // for every slot but the last, whose range is the single value 1.
    if (slot >= kSlots - 1) return 1.0f;
    // Slot 3 gives 3.5 / 15, and 15 · v = 3.5 truncates back to 3.
    return static_cast<float>((slot + 0.5) * (1.0 / 15.0));
}

int MyPreset::cellAt(int x, int y) const {
    int found = -1;
    for (int i = 0; i < kSlots; ++i)
        if (cells[i].contains(x, y)) found = i;
    return found;
}

void MyPreset::drawCell(int slot) {
    const bool isFull = full[slot] != 0;
    // A held press shows over the full or the empty face; a missing bitmap leaves only the number
    // drawn.
    const gfx::Bitmap* face = pressed[slot] ? pressedSlot : isFull ? fullSlot : emptySlot;
    gfx::Surface& t = editor->target();
    if (face) drawBitmapInRect(t, cells[slot], *face);
    char text[16];
    std::snprintf(text, sizeof text, "%2d", slot + 1);
    gfx::drawTextCentered(t, cells[slot], text, isFull ? gfx::colors::black : gfx::colors::white);
    // The bar runs along the left column's right edge: a cell drawn over
    // it needs it drawn again.
    if (slot < kRows) drawnBarFill = -1;
}

void MyPreset::drawTitle() {
    gfx::Surface& t = editor->target();
    if (titleBackground) drawBitmapInRect(t, titleArea, *titleBackground);
    gfx::drawTextCentered(t, titleArea, titleText, gfx::colors::cream);
}

void MyPreset::drawAll() {
    for (int i = 0; i < kSlots; ++i) drawCell(i);
    drawTitle();
    drawnBarFill = -1;
    drawProgressBar();
}

void MyPreset::drawOne(int index) {
    if (index >= 0 && index < kSlots) {
        drawCell(index);
        drawProgressBar();
        return;
    }
    if (setTitle(index)) drawTitle();
}

bool MyPreset::setTitle(int index) {
    const char* format = nullptr;
    int number = 0;
    if (index >= kTitleLoad && index < kTitleSave) {
        format = "Load %d";
        // The numbers start at 1: index 20 gives "Load 1" and index 45 gives "Save 6".
        number = index - (kTitleLoad - 1);
    } else if (index >= kTitleSave && index < kTitleReset) {
        format = "Save %d";
        number = index - (kTitleSave - 1);
    } else if (index >= kTitleReset && index < kTitleReset + 20) {
        format = "Reset %d";
        number = index - (kTitleReset - 1);
    }
    if (!format) return false;
    std::snprintf(titleText, sizeof titleText, format, number);
    return true;
}

void MyPreset::setSlotState(int slot, int state) {
    if (slot >= 0 && slot < kSlots) full[slot] = state != 0 ? 1 : 0;
}

void MyPreset::setProgress(float value) { progressValue = value; }

void MyPreset::drawProgressBar() {
    // The fill is truncated to whole pixels: with barHeight 79 and progress 0.5 it is 39, so white
    // runs up from the bottom by 39 pixels and black covers the rest to the top.
    const int fill = static_cast<int>(static_cast<float>(barHeight) * progressValue);
    if (fill == drawnBarFill || barHeight <= 0) return;
    gfx::Surface& t = editor->target();
    gfx::Pen pen(gfx::colors::white);
    pen.moveTo(barX, barBottom);
    pen.lineTo(t, barX, barBottom - fill);
    pen.setColor(gfx::colors::black);
    pen.lineTo(t, barX, barBottom - barHeight);
    drawnBarFill = fill;
}

void MyPreset::press(int slot, bool down) {
    pressed[slot] = down ? 1 : 0;
    drawCell(slot);
    drawProgressBar();
}

void MyPreset::track() {
    // The modifiers are those taken at the press. Ctrl and Shift is tested first because Ctrl
    // alone would also count as option.
    const int mode = editor->isShiftCodeDown() ? 2 : editor->isOptionDown() ? 1 : 0;
    Point mouse;
    editor->getMouse(&mouse);
    int current = cellAt(mouse.x, mouse.y);
    if (current >= 0) press(current, true);
    int lastX = mouse.x;
    int lastY = mouse.y;
    while (editor->stillDown()) {
        editor->getMouse(&mouse);
        if (mouse.x != lastX || mouse.y != lastY) {
            lastX = mouse.x;
            lastY = mouse.y;
            const int under = cellAt(mouse.x, mouse.y);
            // The pressed look follows the pointer from cell to cell, and leaving every cell
            // releases the last one.
            if (under != current) {
                if (current >= 0) press(current, false);
                if (under >= 0) press(under, true);
                current = under;
            }
        }
        editor->idlePoll();
    }
    // A release outside every cell recalls, stores and clears nothing.
    if (current < 0) return;
    pressed[current] = 0;
    switch (mode) {
        case 0: {
            {
                // The gesture closes before storePresetSlot runs, so it wraps only the parameter
                // write.
                const EditGesture gesture(fx, presetParameter);
                fx->setParameterAutomated(presetParameter, recallValue(current));
            }
            // The parameter loads nothing for the value it already holds,
            // or toward the preset a morph already heads to; a click on a
            // slot always recalls it.
            if (fx->getMorphPosition() != 0.0f) editor->storePresetSlot(current, 0);
            break;
        }
        case 1:
            editor->storePresetSlot(current, 1);
            // The grid's own record changes at once, so the redraw below already shows the new
            // face.
            full[current] = 1;
            break;
        default:
            editor->storePresetSlot(current, 2);
            full[current] = 0;
            break;
    }
    drawCell(current);
    drawProgressBar();
    // Storing slot 4 with Ctrl titles the grid "Save 5".
    drawOne((mode == 0 ? kTitleLoad : mode == 1 ? kTitleSave : kTitleReset) + current);
    // Storing and clearing change no parameter: the host is told that what
    // it would save has changed.
    if (mode != 0) fx->updateDisplay();
}

}  // namespace ort::gui
