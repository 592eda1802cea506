// The preset grid: 16 slots in two columns of eight, a title line under
// them that reports the last action ("Load %d", "Save %d", "Reset %d"), and
// a thin bar between the columns that fills as the morph to the recalled
// preset runs. A plain click recalls a slot through the preset parameter,
// Ctrl stores the current settings into it, Ctrl and Shift clear it.
#pragma once

#include <cstdint>

#include "core/myEffectVST.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gui {

class MyEditor;

class MyPreset {
public:
    static constexpr int kSlots = 16;
    static constexpr int kRows = 8;
    // drawOne's indices above the cells: the title with a new action.
    static constexpr int kTitleLoad = 20;
    static constexpr int kTitleSave = 40;
    static constexpr int kTitleReset = 60;

    MyPreset(myEffectVST* effect, MyEditor* editor, VstInt32 presetParameter, const gfx::Rect& rect);

    void track();
    void drawAll();
    // 0 to 15: that cell. 20 to 39, 40 to 59, 60 to 79: the title becomes
    // "Load", "Save" or "Reset" of index - 19, - 39, - 59 and is drawn.
    void drawOne(int index);
    // The same title without drawing it; false for an index that names none.
    bool setTitle(int index);
    // state 0: empty; anything else: full. Not drawn here.
    void setSlotState(int slot, int state);
    void setProgress(float value);
    // Draws the bar when what it shows changed since it was drawn last.
    void drawProgressBar();

    const gfx::Rect& rect() const { return area; }
    const gfx::Rect& cell(int slot) const { return cells[slot]; }
    const gfx::Rect& titleRect() const { return titleArea; }
    const char* title() const { return titleText; }
    bool isFull(int slot) const { return full[slot] != 0; }
    bool isPressed(int slot) const { return pressed[slot] != 0; }
    float progress() const { return progressValue; }
    int progressBarX() const { return barX; }
    int progressBarBottom() const { return barBottom; }
    int progressBarHeight() const { return barHeight; }

    // What a plain click on `slot` sends to the preset parameter: the
    // middle of the slot's range, the last slot at the top of 0..1.
    static float recallValue(int slot);

private:
    // The last cell containing the point, or -1.
    int cellAt(int x, int y) const;
    void drawCell(int slot);
    void drawTitle();
    void press(int slot, bool down);

    myEffectVST* fx;
    MyEditor* editor;
    const gfx::Bitmap* emptySlot;
    const gfx::Bitmap* pressedSlot;
    const gfx::Bitmap* fullSlot;
    const gfx::Bitmap* titleBackground;
    gfx::Rect area;
    gfx::Rect cells[kSlots];
    gfx::Rect titleArea;
    std::int32_t full[kSlots] = {};
    std::int16_t pressed[kSlots] = {};
    VstInt32 presetParameter;
    float progressValue = 0.0f;
    int barX = 0;
    int barHeight = 0;
    int barBottom = 0;
    int drawnBarFill = -1;  // -1: the bar must be drawn
    char titleText[16] = "     ";
};

}  // namespace ort::gui
