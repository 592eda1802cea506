// The editor of the effects that show a table of lines (echo taps, filter
// frequencies) under a 2-D fader for the middle and the spread of their
// range: eleven faders, twelve value displays, the 2-D fader, the line
// view, the preset grid and chain, the load-speed toggle and the file and
// about areas. The effects differ only in their item table and in which
// parameter sits behind which item, so each supplies a layout and this one
// template does the rest.
#pragma once

#include <memory>

#include "core/DisplayLines.h"
#include "gfx/Surface.h"
#include "gui/Fader.h"
#include "gui/ItemTable.h"
#include "gui/LineView.h"
#include "gui/ModifierCode.h"
#include "gui/MyEditor.h"
#include "gui/MyFader2D.h"
#include "gui/MyPreset.h"
#include "gui/MySuperPreset.h"
#include "gui/SpeedStep.h"
#include "gui/ToggleButton.h"
#include "gui/ValueDisplay.h"

namespace ort::gui {

// Plain data each effect supplies. Item numbers refer to the table that fillItems fills. The fader
// and display arrays pair an item with its parameter by sharing an index, and that index is also
// the record slot in the editor.
struct LineViewLayout {
    static constexpr int kFaders = 11;
    static constexpr int kDisplays = 12;
    static constexpr int kMaxViewParameters = 4;

    // The records' orders, which are also the order clicks reach them.
    int faderItems[kFaders];
    // faderParameters[i] belongs to the fader placed at faderItems[i]; the same holds for the two
    // display arrays.
    VstInt32 faderParameters[kFaders];
    int displayItems[kDisplays];
    VstInt32 displayParameters[kDisplays];

    // An item in the table that matches none of these, nor any fader or display item, builds
    // nothing and is not counted in built.
    int gridItem, chainItem, padItem, viewItem, toggleItem, saveItem, loadItem, aboutItem;
    VstInt32 presetParameter, speedParameter, toggleParameter;
    // The 2-D fader's axes, and the two ends of the range they move, which
    // only value displays show.
    VstInt32 middleParameter, spreadParameter, lowParameter, highParameter;
    // Other parameters whose redraw also redraws the line view.
    VstInt32 viewParameters[kMaxViewParameters];
    // Only the first viewParameterCount entries of viewParameters are searched.
    int viewParameterCount;

    // Fills the table and answers the number of items.
    int (*fillItems)(ItemTable& table);
};

// Effect: a PresetBankEffect with displayLines().
template <class Effect>
class LineViewEditor : public MyEditor {
public:
    static constexpr int kFaders = LineViewLayout::kFaders;
    static constexpr int kDisplays = LineViewLayout::kDisplays;

    // The rect is kept beside the control so itemsAt can test clicks from plain data. A record
    // never built keeps parameter 0, a null control and a default rect.
    struct FaderRecord {
        VstInt32 parameter = 0;
        std::unique_ptr<Fader> control;
        gfx::Rect rect;
    };
    struct DisplayRecord {
        VstInt32 parameter = 0;
        std::unique_ptr<ValueDisplay> control;
        gfx::Rect rect;
    };

    // One per effect class, so each library keeps its own.
    static EditorLibrary& library() {
        // Built on the first call and shared by every editor of the same Effect type. The window
        // system, open count, rectangle and modifier code in MyEditor are therefore kept per
        // effect class.
        static EditorLibrary context;
        return context;
    }

    LineViewEditor(Effect* effect, const LineViewLayout& layout, const gfx::Bitmap* background,
                   const char* windowClass);

    void update() override;
    void redrawParameter(VstInt32 index) override;
    void storePresetSlot(VstInt32 slot, VstInt32 mode) override { fx->presetCommand(slot, mode); }
    void stepUp(VstInt32 index) override { step(index, 1); }
    void stepDown(VstInt32 index) override { step(index, -1); }
    float readVu() override { return fx->getVu(); }
    VstInt32 chainStepValue(VstInt32 step) override {
        // Step numbers outside the chain answer kOff without reaching the effect.
        return step >= 0 && step < MySuperPreset::kSteps ? fx->chainStep(step) : MySuperPreset::kOff;
    }
    void setChainStepValue(VstInt32 step, VstInt32 value) override { fx->setChainStep(step, value); }
    VstInt32 setControlState(VstInt32 index, VstInt32 on, VstInt32 colour) override;
    VstInt32 getControlState(VstInt32 index, VstInt32* on, VstInt32* colour) override;
    // Runs every item under the point, in the order itemsAt gives.
    VstInt32 mouseDown(int x, int y) override { return runItemsAt(x, y); }
    void drawAll() override;

    // The items a click at (x, y) reaches, in the order they run; answers
    // how many.
    int itemsAt(int x, int y, int* items, int max) const override;

    // --- for tests ------------------------------------------------------------
    const FaderRecord& fader(int record) const { return faders[record]; }
    const DisplayRecord& display(int record) const { return displays[record]; }
    MyFader2D* pad() const { return padControl.get(); }
    ToggleButton* loadSpeedButton() const { return toggle.get(); }
    LineView* lineView() const { return view.get(); }
    int itemsBuilt() const { return built; }

private:
    void step(VstInt32 index, int direction);
    void runItem(int item) override;
    void drawLines() { view->draw(fx->displayLines()); }
    bool showsInView(VstInt32 parameter) const;
    Fader* faderFor(VstInt32 parameter) const;
    ValueDisplay* displayFor(VstInt32 parameter) const;
    // Answers the first index holding item, or -1.
    static int slotOf(const int* items, int count, int item);

    Effect* fx;
    // Held by reference, so the layout must outlive the editor.
    const LineViewLayout& layout;
    FaderRecord faders[kFaders];
    DisplayRecord displays[kDisplays];
    std::unique_ptr<MyFader2D> padControl;
    gfx::Rect padRect;
    std::unique_ptr<LineView> view;
    std::unique_ptr<ToggleButton> toggle;
    gfx::Rect toggleRect;
    // The number of table items that got a role in the constructor.
    int built = 0;
};

template <class Effect>
int LineViewEditor<Effect>::slotOf(const int* items, int count, int item) {
    for (int i = 0; i < count; ++i)
        if (items[i] == item) return i;
    return -1;
}

template <class Effect>
LineViewEditor<Effect>::LineViewEditor(Effect* effect, const LineViewLayout& layout, const gfx::Bitmap* background,
                                       const char* windowClass)
    : MyEditor(effect, library(), background), fx(effect), layout(layout) {
    // Without a background no control is built. drawAll, update, redrawParameter and the
    // control-state calls check hasBackground before they touch the controls.
    if (!hasBackground()) return;
    copyWindowClassName(windowClass);
    // The table lives only through construction; each rectangle is copied into a record or member.
    ItemTable table;
    const int count = layout.fillItems(table);
    gfx::Rect gridRect;
    gfx::Rect chainRect;
    // An item the table cannot answer for is skipped and not counted.
    for (int item = 1; item <= count; ++item) {
        gfx::Rect r;
        bool hidden = false;
        if (!table.lookup(item, r, hidden) || hidden) continue;
        ++built;
        // Fader items are tested before displays, so an item number listed in both becomes only a
        // fader. f is both the layout slot and the record slot.
        if (const int f = slotOf(layout.faderItems, kFaders, item); f >= 0) {
            const VstInt32 p = layout.faderParameters[f];
            // The record goes to its layout slot, whatever the order the items are built in.
            faders[f] = {p, std::make_unique<Fader>(effect, this, p, r), r};
        } else if (const int d = slotOf(layout.displayItems, kDisplays, item); d >= 0) {
            const VstInt32 p = layout.displayParameters[d];
            displays[d] = {p, std::make_unique<ValueDisplay>(effect, this, p, r), r};
        } else if (item == layout.gridItem) {
            gridRect = r;
        } else if (item == layout.chainItem) {
            chainRect = r;
        } else if (item == layout.padItem) {
            padControl = std::make_unique<MyFader2D>(effect, this, layout.middleParameter, layout.spreadParameter, r);
            padRect = r;
        } else if (item == layout.viewItem) {
            // The view copies its part of the background now, so each later draw restores that
            // copy rather than whatever the window shows.
            view = std::make_unique<LineView>(this, this->background(), r);
        } else if (item == layout.toggleItem) {
            toggle = std::make_unique<ToggleButton>(effect, this, layout.toggleParameter, r);
            toggle->setTexts(" ", " ");
            toggleRect = r;
        } else if (item == layout.saveItem) {
            setSaveRect(r);
        } else if (item == layout.loadItem) {
            setLoadRect(r);
        } else if (item == layout.aboutItem) {
            setAboutRect(r);
        } else {
            // Undoes the count for an item that no role claimed.
            --built;
        }
    }
    // Runs even when the grid or chain item was missing, and then those controls get default
    // rectangles.
    createPresetControls(layout.presetParameter, gridRect, chainRect);
}

// --- drawing ------------------------------------------------------------------

template <class Effect>
void LineViewEditor<Effect>::drawAll() {
    // Each of the eleven fader and twelve display records is drawn, as are the pad and toggle. The
    // layout must therefore have placed every one of them.
    if (!isOpen() || !hasBackground()) return;
    // The background goes first, since every control draws over it; the lines come after the pad.
    drawBackground();
    for (FaderRecord& f : faders) f.control->draw();
    for (DisplayRecord& d : displays) d.control->draw();
    drawPresetControls();
    padControl->draw();
    toggle->draw();
    drawLines();
    drawFileButtons();
}

// The chain, the morph's progress and a reload's grid follow in MyEditor.
template <class Effect>
void LineViewEditor<Effect>::update() {
    if (!isOpen() || !hasBackground()) return;
    // Controls redraw only on change, but the line view has no change test, so it is redrawn on
    // every update.
    for (FaderRecord& f : faders) f.control->drawIfChanged();
    for (DisplayRecord& d : displays) d.control->drawIfChanged();
    padControl->drawIfChanged();
    toggle->drawIfChanged();
    drawLines();
}

template <class Effect>
bool LineViewEditor<Effect>::showsInView(VstInt32 parameter) const {
    for (int i = 0; i < layout.viewParameterCount; ++i)
        if (layout.viewParameters[i] == parameter) return true;
    return false;
}

template <class Effect>
void LineViewEditor<Effect>::redrawParameter(VstInt32 index) {
    if (!isOpen() || !hasBackground()) return;
    // The toggle shows only its own parameter, so nothing else is redrawn.
    if (index == layout.toggleParameter) {
        toggle->draw();
        return;
    }
    // The ends are shown only by displays and move with the pad. A change to any of these four
    // parameters redraws the pad and the lines.
    const bool end = index == layout.lowParameter || index == layout.highParameter;
    const bool axis = index == layout.middleParameter || index == layout.spreadParameter;
    if (end || axis) {
        padControl->draw();
        // An end redraws its own display. An axis change redraws both end displays, because the
        // middle and spread move both ends, so low and high must each have a display.
        if (end) displayFor(index)->draw();
        else {
            displayFor(layout.lowParameter)->draw();
            displayFor(layout.highParameter)->draw();
        }
        drawLines();
        return;
    }
    // A parameter may have both a fader and a display; each one found is redrawn.
    if (Fader* f = faderFor(index)) f->draw();
    if (ValueDisplay* d = displayFor(index)) d->draw();
    if (showsInView(index)) drawLines();
}

// --- clicks -------------------------------------------------------------------

// The line view takes no clicks, so it is not among them.
template <class Effect>
int LineViewEditor<Effect>::itemsAt(int x, int y, int* items, int max) const {
    // Items past max are dropped, so the caller's array is never overrun. The order of the hit
    // calls below is the order runItem receives the items.
    int n = 0;
    auto hit = [&](const gfx::Rect& r, int item) {
        if (r.contains(x, y) && n < max) items[n++] = item;
    };
    for (int f = 0; f < kFaders; ++f) hit(faders[f].rect, layout.faderItems[f]);
    for (int d = 0; d < kDisplays; ++d) hit(displays[d].rect, layout.displayItems[d]);
    // The chain and grid are built by createPresetControls in the constructor, so they exist
    // whenever a background does.
    hit(presetChain()->rect(), layout.chainItem);
    hit(padRect, layout.padItem);
    hit(toggleRect, layout.toggleItem);
    hit(saveRect, layout.saveItem);
    hit(loadRect, layout.loadItem);
    hit(presetGrid()->rect(), layout.gridItem);
    hit(aboutRect, layout.aboutItem);
    return n;
}

template <class Effect>
void LineViewEditor<Effect>::runItem(int item) {
    // Returning after a fader or display track keeps such an item from also being matched against
    // the other roles.
    if (const int f = slotOf(layout.faderItems, kFaders, item); f >= 0) return faders[f].control->track();
    if (const int d = slotOf(layout.displayItems, kDisplays, item); d >= 0) return displays[d].control->track();
    if (item == layout.chainItem) presetChain()->track();
    else if (item == layout.padItem) padControl->track();
    else if (item == layout.toggleItem) toggle->track();
    else if (item == layout.saveItem) onSaveClick();
    else if (item == layout.loadItem) onLoadClick();
    else if (item == layout.gridItem) presetGrid()->track();
    else if (item == layout.aboutItem) onAboutClick();
}

// --- parameters ---------------------------------------------------------------

template <class Effect>
Fader* LineViewEditor<Effect>::faderFor(VstInt32 parameter) const {
    // The first record holding the parameter wins.
    for (const FaderRecord& f : faders)
        if (f.parameter == parameter) return f.control.get();
    return nullptr;
}

template <class Effect>
ValueDisplay* LineViewEditor<Effect>::displayFor(VstInt32 parameter) const {
    for (const DisplayRecord& d : displays)
        if (d.parameter == parameter) return d.control.get();
    return nullptr;
}

// The ends of the range have displays only, the slider a fader only.
template <class Effect>
VstInt32 LineViewEditor<Effect>::setControlState(VstInt32 index, VstInt32 on, VstInt32 colour) {
    if (!isOpen() || !hasBackground()) return 0;
    // Both axes share the one pad: the third argument is 0 for the middle and 1 for the spread.
    // Every path answers 0.
    if (index == layout.middleParameter || index == layout.spreadParameter) {
        padControl->setState(on, colour, index == layout.middleParameter ? 0 : 1);
        return 0;
    }
    // A parameter with both a fader and a display sets the state on both.
    if (Fader* f = faderFor(index)) f->setKnobState(on, colour);
    if (ValueDisplay* d = displayFor(index)) d->setState(on, colour);
    return 0;
}

template <class Effect>
VstInt32 LineViewEditor<Effect>::getControlState(VstInt32 index, VstInt32* on, VstInt32* colour) {
    // Unlike setControlState there is no isOpen test, so a closed editor still answers from the
    // stored state.
    if (!hasBackground()) return 0;
    if (index == layout.middleParameter || index == layout.spreadParameter) {
        // The 2-D fader answers for the axis it was last set on.
        padControl->getState(on, colour);
    } else if (Fader* f = faderFor(index)) {
        f->getKnobState(on, colour);
    } else if (ValueDisplay* d = displayFor(index)) {
        d->getState(on, colour);
    }
    return 0;
}

template <class Effect>
void LineViewEditor<Effect>::step(VstInt32 index, int direction) {
    // The speed parameter goes to the shared stepping routine rather than the text stepping below.
    if (index == layout.speedParameter) {
        stepSpeedParameter(*this, index, direction);
        return;
    }
    // Only parameters that have a value display can be stepped; others are ignored.
    if (!displayFor(index)) return;
    // With tempo sync on, the step moves to the next longer or shorter sync value instead of
    // stepping the text.
    if (fx->isSyncOn(index)) {
        if (direction > 0) fx->syncLonger(index);
        else fx->syncShorter(index);
        redrawParameter(index);
        return;
    }
    // The step works on the shown text. The current text is read and stepped by the effect, coarse
    // when the press was Shift alone. It is turned back into a value and written through
    // setParameterAutomated.
    char text[64] = {};
    parameterText(index, text);
    // library().modifierCode is set in MyEditor::press, so it holds the keys of the last button
    // press.
    fx->stepText(index, text, sizeof text, direction, library().modifierCode == kCommandCode);
    fx->setParameterAutomated(index, fx->textToValue(index, text));
    redrawParameter(index);
}

}  // namespace ort::gui
