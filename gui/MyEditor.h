// The editor base every plug-in editor derives from: the child window in
// the host's window (through the platform backend), the window's pixels and
// the background they are restored from, the modal press-and-poll tracking
// all controls use, the modifier code, the file buttons and the about box.
// Virtual operations are declared in their slot order after AEffEditor's.
#pragma once

#include <cstdint>
#include <memory>

#include "core/myEffectVST.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"
#include "gui/EditorLibrary.h"
#include "host/AEffEditor.h"
#include "platform/Window.h"

namespace ort::gui {

struct Point {
    int x = 0;
    int y = 0;
};

class MyPreset;
class MySuperPreset;

class MyEditor : public AEffEditor {
public:
    static constexpr int kClassNameSize = 20;

    // `background` is the plug-in's editor background (its bitmap 115); a
    // null or empty one leaves the editor without a background, and the
    // plug-in editor then creates no controls.
    MyEditor(myEffectVST* effect, EditorLibrary& library, const gfx::Bitmap* background);
    ~MyEditor() override;
    MyEditor(const MyEditor&) = delete;
    MyEditor& operator=(const MyEditor&) = delete;

    VstIntPtr getRect(ERect** rect) override;
    VstIntPtr open(void* parentWindow) override;
    void close() override;
    // Handles the window's waiting events (a press runs its whole drag
    // here), then the update the effect asked for, then shows what changed.
    void idle() override;

    virtual void onSaveClick();
    virtual void onLoadClick();
    virtual void onAboutClick();
    virtual void setSaveRect(const gfx::Rect& rect) { saveRect = rect; }
    virtual void setLoadRect(const gfx::Rect& rect) { loadRect = rect; }
    virtual void setAboutRect(const gfx::Rect& rect) { aboutRect = rect; }
    virtual void setSpareRect(const gfx::Rect& rect) { spareRect = rect; }
    virtual void drawFileButtons();
    virtual void redrawParameter(VstInt32 index) = 0;
    // The parameter's display text, one blank, its label.
    virtual void parameterText(VstInt32 index, char* text);
    // mode 0 recalls the slot, 1 stores the current settings, 2 clears it.
    virtual void storePresetSlot(VstInt32 slot, VstInt32 mode) = 0;
    virtual void stepUp(VstInt32 index) = 0;
    virtual void stepDown(VstInt32 index) = 0;
    // Marks a slot of the preset grid full (state not 0) or empty.
    virtual void setPresetSlotState(VstInt32 slot, VstInt32 state);
    virtual float readVu() = 0;
    virtual VstInt32 chainStepValue(VstInt32 step) = 0;
    virtual void setChainStepValue(VstInt32 step, VstInt32 value) = 0;
    // Draws the whole grid, while open.
    virtual void redrawPresetGrid();
    virtual void markReload() { reloadFlag = 1; }
    virtual VstInt32 spareQuery(VstInt32, VstInt32, VstInt32) { return 0; }
    virtual void spareNotify() {}
    virtual VstInt32 setControlState(VstInt32 index, VstInt32 on, VstInt32 colour);
    virtual VstInt32 getControlState(VstInt32 index, VstInt32* on, VstInt32* colour);
    virtual VstInt32 mouseDown(int x, int y) = 0;
    // The drag poll: true while the button is held. Shows what the drag
    // drew, then takes the next mouse message, if any, as the position.
    virtual bool stillDown();
    virtual void getMouse(Point* point);
    virtual bool isOptionDown();     // Ctrl held at the press
    virtual bool isShiftCodeDown();  // Ctrl and Shift
    virtual bool isCommandDown();    // Shift
    virtual void drawAll() = 0;
    virtual void drawSaveButton(bool pressed);
    virtual void drawLoadButton(bool pressed);
    // The grid's title shows "Load n" of preset + 1, while open.
    virtual void showPresetLoaded(VstInt32 preset);

    // --- what controls and plug-in editors use ------------------------------

    // The window's pixels, which every control draws into. Whatever is
    // drawn is shown at the next poll or idle.
    gfx::Surface& target() {
        presentPending = true;
        return windowPixels;
    }
    const gfx::Surface& background() const { return backgroundPixels; }
    bool hasBackground() const { return backgroundPixels.width() > 0; }
    int width() const { return backgroundWidth; }
    int height() const { return backgroundHeight; }
    myEffectVST* effectObject() const { return fx; }
    EditorLibrary& library() const { return lib; }
    // The tracking loops' idle poll: the host keeps its own display alive.
    void idlePoll() { fx->masterIdle(); }
    // The library's millisecond clock.
    std::uint32_t now() const;
    // The mouse-down flag: set at a press, cleared by a release that reaches
    // the window (one consumed by a drag does not).
    bool mouseIsDown() const { return mouseDownFlag != 0; }
    std::uint8_t modifierCode() const { return modifier; }
    // The items a click at (x, y) reaches, in the order they run; answers
    // how many (an editor built from an item table says; none by default).
    virtual int itemsAt(int, int, int*, int) const { return 0; }

    // The preset grid and chain, once a plug-in editor created them.
    MyPreset* presetGrid() const { return grid.get(); }
    MySuperPreset* presetChain() const { return chain.get(); }

    // The open window, for the private channel and tests; null while closed.
    platform::Window* window() const { return windowHandle.get(); }

    // The editor's opcodes of the private channel (platform/EditorChannel.h).
    VstIntPtr privateOpcode(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) override;

protected:
    // Copies the whole background into the window's pixels.
    void drawBackground();
    // Shows the window's pixels if anything was drawn since they were last
    // shown.
    void presentIfNeeded();
    // Asks for a preset file's path; the path is empty when cancelled.
    bool fileDialog(bool save, char* path, int size);
    void copyWindowClassName(const char* name);
    // The grid on `presetParameter` and the chain, at their rectangles.
    void createPresetControls(VstInt32 presetParameter, const gfx::Rect& gridRect, const gfx::Rect& chainRect);
    // For drawAll: both drawn completely.
    void drawPresetControls();
    // mouseDown of an editor built from an item table: every item under the
    // point runs its control, in itemsAt's order.
    VstInt32 runItemsAt(int x, int y);
    virtual void runItem(int) {}
    static constexpr int kMaxHits = 32;

    ERect editorRect{};  // where the editor was first placed; not reported
    gfx::Rect bounds;
    int backgroundWidth = 0;
    int backgroundHeight = 0;
    std::int16_t reloadFlag = 0;
    const gfx::Bitmap* buttonReleased;
    const gfx::Bitmap* buttonPressed;
    gfx::Rect saveRect;
    gfx::Rect loadRect;
    gfx::Rect aboutRect;
    gfx::Rect spareRect;
    char windowClassName[kClassNameSize] = {};
    std::uint8_t mouseDownFlag = 0;
    std::uint8_t modifier = 0;
    int mouseX = 0;
    int mouseY = 0;

private:
    class Events;
    friend class Events;

    // The press handler: the modifier code (also into the library), the
    // mouse-down flag, the position, then mouseDown with its whole drag.
    void press(int x, int y, platform::Modifiers keys);
    void paint();
    void runFileButton(bool save);
    // What the effect recorded for the editor since the last call: slot
    // states, chain, reload, the preset its parameter loaded. False when
    // there was nothing.
    bool takeEffectNotices();
    // After every update: the chain if it changed, the morph's progress,
    // and the whole grid after a reload.
    void refreshPresetControls();

    myEffectVST* fx;
    EditorLibrary& lib;
    gfx::Surface backgroundPixels;
    gfx::Surface windowPixels;
    std::unique_ptr<Events> events;
    std::unique_ptr<platform::Window> windowHandle;
    std::unique_ptr<MyPreset> grid;
    std::unique_ptr<MySuperPreset> chain;
    bool presentPending = false;
    // A drag of this press took the button's release. The mouse-down flag
    // stays set until a release reaches the window, but every later control
    // under the same press must end its drag at once: it would otherwise go
    // on tracking a pointer whose button is up, and hold the host's thread
    // until the next click.
    bool releaseTaken = false;
};

}  // namespace ort::gui
