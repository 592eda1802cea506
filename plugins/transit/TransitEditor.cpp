/*
 * Builds the Transit editor and runs it: it creates one control per item in the item table, draws
 * them over the painted background, turns clicks into item numbers and runs them, and forwards
 * value steps, preset commands, chain steps and the VU read to the effect. The constructor places
 * each fader and value display at its slot in RecordOrder, so those arrays keep one fixed order
 * whatever the table's order. drawAll repaints everything, while update, after each audio block,
 * redraws only what changed and hands the newest source positions to the trajectory control. Every
 * public entry point except those forwarding to the effect first checks that a background was
 * loaded, since without one no control exists.
 */
#include "plugins/transit/TransitEditor.h"

#include "gui/ItemTable.h"
#include "gui/ModifierCode.h"
#include "gui/MyPreset.h"
#include "gui/MySuperPreset.h"
#include "gui/SpeedStep.h"
#include "plugins/transit/Transit.h"

namespace ort::transit {
namespace {

// The records' orders, which are also the orders they are drawn and
// clicked in.
template <int Channels>
struct RecordOrder;
// The mono build has 9 faders and 10 value displays; the stereo build adds separation and phase
// offset to both.
template <>
struct RecordOrder<1> {
    static constexpr VstInt32 faders[9] = {kAmpVar, kMovVar, kTime, kCircAmp, kCircFre, kSuperS, kInterSpd, kVolume,
                                           kWetDry};
    static constexpr VstInt32 displays[10] = {kAmpVar, kMovVar, kTime,      kCircAmp, kCircFre,
                                              kXPos,   kYPos,   kInterSpd, kVolume,  kWetDry};
};
template <>
struct RecordOrder<2> {
    static constexpr VstInt32 faders[11] = {kAmpVar,   kMovVar, kTime,       kCircAmp,    kCircFre, kSuperS,
                                            kInterSpd, kVolume, kSeparation, kDephasage, kWetDry};
    static constexpr VstInt32 displays[12] = {kAmpVar, kMovVar,   kTime,   kCircAmp,    kCircFre,   kXPos,
                                              kYPos,   kInterSpd, kVolume, kSeparation, kDephasage, kWetDry};
};

// Linear search; a parameter missing from the order gives -1.
template <size_t N>
int slotOf(const VstInt32 (&order)[N], VstInt32 parameter) {
    for (size_t i = 0; i < N; ++i)
        if (order[i] == parameter) return static_cast<int>(i);
    return -1;
}

template <int Channels>
const EditorItem* rowOf(int item) {
    for (const EditorItem& row : transitItems<Channels>())
        if (row.item == item) return &row;
    return nullptr;
}

// The slider, separation, the preset and the load-speed switch have no
// step: a drag on their value boxes changes nothing.
template <int Channels>
bool hasStepRule(VstInt32 index) {
    // Every index from kInterSpd through kYPos has a step rule, plus phase offset in the stereo
    // build only.
    if (index >= kInterSpd && index <= kYPos) return true;
    return Channels == 2 && index == kDephasage;
}

}  // namespace

template <int Channels>
TransitEditor<Channels>::TransitEditor(Transit<Channels>* effect)
    : MyEditor(effect, library(), transitBackground<Channels>()), fx(effect) {
    // Without a background no control is built at all, which is why the other methods check
    // hasBackground first.
    if (!hasBackground()) return;
    copyWindowClassName(windowClass());
    gui::ItemTable table;
    const int count = fillTransitItems<Channels>(table);
    gfx::Rect gridRect;
    gfx::Rect chainRect;
    // Item numbers start at 1; items with no row, no table entry, or marked hidden are skipped and
    // do not count in `built`.
    for (int item = 1; item <= count; ++item) {
        gfx::Rect r;
        bool hidden = false;
        const EditorItem* row = rowOf<Channels>(item);
        if (!row || !table.lookup(item, r, hidden) || hidden) continue;
        ++built;
        const VstInt32 p = row->parameter;
        switch (row->role) {
            case ItemRole::fader:
                // The slot comes from the record order and not from the item number, so faderFor
                // and the drawing loops see a fixed order.
                faders[slotOf(RecordOrder<Channels>::faders, p)] = {p, std::make_unique<gui::Fader>(effect, this, p, r), r};
                break;
            case ItemRole::display:
                displays[slotOf(RecordOrder<Channels>::displays, p)] = {
                    p, std::make_unique<gui::ValueDisplay>(effect, this, p, r), r};
                break;
            case ItemRole::presetGrid: gridRect = r; break;
            case ItemRole::presetChain: chainRect = r; break;
            case ItemRole::trajectory:
                // One control serves two parameters: x pos on the horizontal axis, y pos on the
                // vertical.
                plane = std::make_unique<Trajectory>(effect, this, kXPos, kYPos, r);
                planeRect = r;
                break;
            case ItemRole::toggle:
                toggle = std::make_unique<gui::ToggleButton>(effect, this, p, r);
                // Blank texts, since the background already prints "load" below the button.
                toggle->setTexts(" ", " ");
                toggleRect = r;
                break;
            case ItemRole::save: setSaveRect(r); break;
            case ItemRole::load: setLoadRect(r); break;
            case ItemRole::about: setAboutRect(r); break;
        }
    }
    // Runs after the loop because the grid and chain rectangles are only known once every item has
    // been read.
    createPresetControls(kPreset, gridRect, chainRect);
}

template <int Channels>
TransitEditor<Channels>::~TransitEditor() = default;

// --- drawing ------------------------------------------------------------------

template <int Channels>
void TransitEditor<Channels>::drawAll() {
    if (!isOpen() || !hasBackground()) return;
    drawBackground();
    for (auto& f : faders) f.control->draw();
    for (auto& d : displays) d.control->draw();
    drawPresetControls();
    // The fresh background has just covered the markers, so the plane is told to redraw in full
    // before it draws.
    plane->requestFullRedraw();
    plane->draw();
    toggle->draw();
    drawFileButtons();
}

// Runs after every audio block while open, which is what moves the
// markers.
template <int Channels>
void TransitEditor<Channels>::update() {
    if (!isOpen() || !hasBackground()) return;
    for (auto& f : faders) f.control->drawIfChanged();
    for (auto& d : displays) d.control->drawIfChanged();
    // One read of the published set, so the markers of every source come from the same audio
    // block.
    const typename Transit<Channels>::SourcePositions positions = fx->sourcePositions();
    plane->setSourcePositions(positions.sources, positions.delayChange);
    plane->drawIfChanged();
    toggle->drawIfChanged();
}

template <int Channels>
void TransitEditor<Channels>::redrawParameter(VstInt32 index) {
    if (!isOpen() || !hasBackground()) return;
    // The load-speed switch has only the toggle to redraw.
    if (index == TransitLayout<Channels>::kLoadSpeedParam) {
        toggle->draw();
        return;
    }
    // X and y pos have no fader: their cursor lives on the plane, their number in a value display.
    if (index == kXPos || index == kYPos) {
        plane->draw();
        displayFor(index)->draw();
        return;
    }
    if (gui::Fader* f = faderFor(index)) f->draw();
    if (gui::ValueDisplay* d = displayFor(index)) d->draw();
    // Separation and phase offset move the sources' centres.
    if (Channels == 2 && (index == kSeparation || index == kDephasage)) plane->draw();
}

// --- clicks -------------------------------------------------------------------

template <int Channels>
int TransitEditor<Channels>::itemsAt(int x, int y, int* items, int max) const {
    int n = 0;
    auto hit = [&](const gfx::Rect& r, ItemRole role, VstInt32 parameter = -1) {
        // Every item under the point is collected, in this order, until `max` items are stored.
        if (r.contains(x, y) && n < max) items[n++] = findItem<Channels>(role, parameter)->item;
    };
    for (const auto& f : faders) hit(f.rect, ItemRole::fader, f.parameter);
    for (const auto& d : displays) hit(d.rect, ItemRole::display, d.parameter);
    hit(presetChain()->rect(), ItemRole::presetChain);
    hit(planeRect, ItemRole::trajectory);
    hit(toggleRect, ItemRole::toggle);
    hit(saveRect, ItemRole::save);
    hit(loadRect, ItemRole::load);
    hit(presetGrid()->rect(), ItemRole::presetGrid);
    hit(aboutRect, ItemRole::about);
    return n;
}

template <int Channels>
void TransitEditor<Channels>::runItem(int item) {
    const EditorItem* row = rowOf<Channels>(item);
    if (!row) return;
    switch (row->role) {
        case ItemRole::fader: faderFor(row->parameter)->track(); break;
        case ItemRole::display: displayFor(row->parameter)->track(); break;
        case ItemRole::presetChain: presetChain()->track(); break;
        case ItemRole::trajectory: plane->track(); break;
        case ItemRole::toggle: toggle->track(); break;
        case ItemRole::save: onSaveClick(); break;
        case ItemRole::load: onLoadClick(); break;
        case ItemRole::presetGrid: presetGrid()->track(); break;
        case ItemRole::about: onAboutClick(); break;
    }
}

// --- parameters ---------------------------------------------------------------

template <int Channels>
gui::Fader* TransitEditor<Channels>::faderFor(VstInt32 parameter) const {
    for (const auto& f : faders)
        if (f.parameter == parameter) return f.control.get();
    return nullptr;
}

template <int Channels>
gui::ValueDisplay* TransitEditor<Channels>::displayFor(VstInt32 parameter) const {
    for (const auto& d : displays)
        if (d.parameter == parameter) return d.control.get();
    return nullptr;
}

template <int Channels>
VstInt32 TransitEditor<Channels>::setControlState(VstInt32 index, VstInt32 on, VstInt32 colour) {
    if (!isOpen() || !hasBackground()) return 0;
    if (index == kXPos || index == kYPos) {
        // The third argument picks the plane's axis: 0 for x pos, 1 for y pos.
        plane->setState(on, colour, index == kXPos ? 0 : 1);
        return 0;
    }
    if (gui::Fader* f = faderFor(index)) f->setKnobState(on, colour);
    if (gui::ValueDisplay* d = displayFor(index)) d->setState(on, colour);
    return 0;
}

template <int Channels>
VstInt32 TransitEditor<Channels>::getControlState(VstInt32 index, VstInt32* on, VstInt32* colour) {
    if (!hasBackground()) return 0;
    // Unlike setControlState, this answers even while the editor is closed.
    if (index == kXPos || index == kYPos) plane->getState(on, colour);
    else if (gui::Fader* f = faderFor(index)) f->getKnobState(on, colour);
    else if (gui::ValueDisplay* d = displayFor(index)) d->getState(on, colour);
    return 0;
}

// The shown number moves by the parameter's step (its kind knows the
// steps, the limits and the Volume floor's text) and goes back through the
// parameter's own text conversion.
template <int Channels>
void TransitEditor<Channels>::step(VstInt32 index, int direction) {
    if (!hasStepRule<Channels>(index)) return;
    // The slide time uses the shared speed-step helper instead of the text round trip below.
    if (index == kInterSpd) {
        gui::stepSpeedParameter(*this, index, direction);
        return;
    }
    // A synchronised value moves along the tempo grid: up means a longer note, down a shorter one.
    if (fx->isSyncOn(index)) {
        if (direction > 0) fx->syncLonger(index);
        else fx->syncShorter(index);
        redrawParameter(index);
        return;
    }
    // The displayed text is stepped as text, with the command modifier passed along, then
    // converted back and sent to the host as an automated change.
    char text[64] = {};
    parameterText(index, text);
    text[sizeof text - 1] = '\0';
    fx->stepText(index, text, sizeof text, direction, library().modifierCode == gui::kCommandCode);
    fx->setParameterAutomated(index, fx->textToValue(index, text));
    redrawParameter(index);
}

template <int Channels>
void TransitEditor<Channels>::storePresetSlot(VstInt32 slot, VstInt32 mode) {
    fx->presetCommand(slot, mode);
}
template <int Channels>
float TransitEditor<Channels>::readVu() {
    return fx->getVu();
}
template <int Channels>
VstInt32 TransitEditor<Channels>::chainStepValue(VstInt32 step) {
    // Steps outside the chain's range read as kOff, and writes to them are ignored.
    return step >= 0 && step < gui::MySuperPreset::kSteps ? fx->chainStep(step) : gui::MySuperPreset::kOff;
}
template <int Channels>
void TransitEditor<Channels>::setChainStepValue(VstInt32 step, VstInt32 value) {
    if (step >= 0 && step < gui::MySuperPreset::kSteps) fx->setChainStep(step, value);
}

// Explicit instantiations for the mono and the stereo editor.
template class TransitEditor<1>;
template class TransitEditor<2>;

}  // namespace ort::transit
