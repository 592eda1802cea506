/*
 * Implements the editor for both builds. The constructor walks the item table and builds each
 * control from its slot in the parallel item and parameter arrays. update polls the controls for
 * changes and drives the sound view: while live it pulls the newly arrived overview columns and
 * scrolls; once captured it redraws the whole sound once and then only the begin/end band. Capture
 * changes from any source reach the editor through captureChangeCount, and pushButtonAction turns
 * them into request flags that the next update consumes. Clicks go through itemsAt, which lists
 * the items hit in a fixed order, and runItem, which dispatches them.
 */
#include "plugins/stasis/StasisEditor.h"

#include <cstdio>

#include "gfx/Text.h"
#include "gui/BitmapDrawing.h"
#include "gui/EditGesture.h"
#include "gui/ItemTable.h"
#include "gui/ModifierCode.h"
#include "gui/MyPreset.h"
#include "gui/MySuperPreset.h"
#include "gui/SpeedStep.h"
#include "plugins/stasis/Stasis.h"
#include "plugins/stasis/StasisLayout.h"

namespace ort::stasis {
namespace {

// The records' orders, which are also the order clicks reach them.
constexpr int kFaderItems[10] = {kGainFaderItem,     kPitchFaderItem, kOffsetFaderItem, kRanPitchFaderItem,
                                 kRanDurFaderItem,   kLoopFaderItem,  kStereoFaderItem, kSliderFaderItem,
                                 kSpeedFaderItem,    kWetDryFaderItem};
// Parallel to kFaderItems: the item at slot i controls the parameter at slot i. The display and
// button arrays below pair up the same way.
constexpr VstInt32 kFaderParameters[10] = {kGain, kPitch, kOffset, kRanPitch, kRanDur,
                                           kLoop, kStereo, kIntSlide, kSpeedInt, kWetDry};
constexpr int kDisplayItems[11] = {kGainDisplayItem,     kLeftDisplayItem,   kRightDisplayItem, kPitchDisplayItem,
                                   kOffsetDisplayItem,   kRanPitchDisplayItem, kRanDurDisplayItem,
                                   kLoopDisplayItem,     kStereoDisplayItem, kSpeedDisplayItem, kWetDryDisplayItem};
constexpr VstInt32 kDisplayParameters[11] = {kGain,    kLeft,  kRight,   kPitch,    kOffset, kRanPitch,
                                             kRanDur,  kLoop,  kStereo,  kSpeedInt, kWetDry};
constexpr int kButtonItems[3] = {kCaptureItem, kResetPhaseItem, kRandomPhaseItem};
constexpr VstInt32 kButtonIds[3] = {kCapture, kEditorTriggerA, kEditorTriggerB};

// A linear search that returns -1 when the item is not in the list.
template <size_t N>
int slotOf(const int (&items)[N], int item) {
    for (size_t i = 0; i < N; ++i)
        if (items[i] == item) return static_cast<int>(i);
    return -1;
}

}  // namespace

template <int Channels>
StasisEditor<Channels>::StasisEditor(Stasis<Channels>* effect)
    : MyEditor(effect, library(), stasisBitmap(115)), fx(effect) {
    // Without a background nothing is built, which is why the other methods check hasBackground
    // first.
    if (!hasBackground()) return;
    copyWindowClassName(windowClass());
    gui::ItemTable table;
    const int count = fillStasisItems(table);
    gfx::Rect gridRect;
    gfx::Rect chainRect;
    // Items are numbered from 1 to count. Items that fail lookup or are hidden are skipped. built
    // counts each item that received a control or a rectangle, and the default case takes back the
    // increment for unknown items.
    for (int item = 1; item <= count; ++item) {
        gfx::Rect r;
        bool hidden = false;
        if (!table.lookup(item, r, hidden) || hidden) continue;
        ++built;
        if (const int f = slotOf(kFaderItems, item); f >= 0) {
            faders[f] = {kFaderParameters[f], std::make_unique<gui::Fader>(effect, this, kFaderParameters[f], r), r};
            continue;
        }
        if (const int d = slotOf(kDisplayItems, item); d >= 0) {
            displays[d] = {kDisplayParameters[d],
                           std::make_unique<gui::ValueDisplay>(effect, this, kDisplayParameters[d], r), r};
            continue;
        }
        if (const int b = slotOf(kButtonItems, item); b >= 0) {
            buttons[b] = {kButtonIds[b], r, 0, 0};
            continue;
        }
        switch (item) {
            case kPresetGridItem: gridRect = r; break;
            case kChainItem: chainRect = r; break;
            case kPadItem:
                padControl = std::make_unique<gui::MyFader2D>(effect, this, kCenter, kDuration, r);
                padRect = r;
                break;
            case kLoadSpeedItem:
                toggle = std::make_unique<gui::ToggleButton>(effect, this, kLoadSpeed, r);
                toggle->setTexts(" ", " ");
                toggleRect = r;
                break;
            case kSoundViewItem:
                view = std::make_unique<SoundView>(effect, this, background(), kLeft, kRight, r);
                break;
            case kSaveItem: setSaveRect(r); break;
            case kLoadItem: setLoadRect(r); break;
            case kAboutItem: setAboutRect(r); break;
            default: --built; break;
        }
    }
    // Called after the loop because the grid and chain rectangles are known only once every item
    // has been read.
    createPresetControls(kPresetParam, gridRect, chainRect);
    releasedFace = stasisBitmap(kBigButtonReleased);
    litFace = stasisBitmap(kBigButtonLit);
    // A sound captured before the editor was made shows at its first update.
    captureChangesSeen = effect->captureChangeCount() - 1;
}

template <int Channels>
StasisEditor<Channels>::~StasisEditor() = default;

// --- drawing ------------------------------------------------------------------

template <int Channels>
void StasisEditor<Channels>::drawAll() {
    if (!isOpen() || !hasBackground()) return;
    // The background goes down first, and the sound view is drawn after the other controls, just
    // after that copy, as its draw expects.
    drawBackground();
    for (FaderRecord& f : faders) f.control->draw();
    for (DisplayRecord& d : displays) d.control->draw();
    drawPresetControls();
    padControl->draw();
    toggle->draw();
    for (PushButton& b : buttons) drawPushButton(b, false);
    view->draw();
    drawFileButtons();
}

template <int Channels>
void StasisEditor<Channels>::update() {
    if (!isOpen() || !hasBackground()) return;
    takeCaptureChange();
    for (FaderRecord& f : faders) f.control->drawIfChanged();
    for (DisplayRecord& d : displays) d.control->drawIfChanged();
    padControl->drawIfChanged();
    toggle->drawIfChanged();
    PushButton& capture = buttons[0];
    // The button also follows the engine's crossfade, which ends on the
    // audio thread.
    if (capture.dirty || (fx->isCapturedOrFading() ? 1 : 0) != captureLitDrawn) drawPushButton(capture, false);
    // While captured, a requested full redraw happens once, and the band is then redrawn only when
    // begin or end has moved. While live, a pending band removal happens first, then only new
    // columns are drawn; the columns > 0 test matters because drawColumns(0) would redraw every
    // column.
    if (captureState) {
        if (fullRedrawRequest) {
            view->drawColumns(0);
            fullRedrawRequest = 0;
        }
        view->drawSelection(false);
    } else {
        if (removeSelectionRequest) {
            view->removeSelection();
            removeSelectionRequest = 0;
        }
        const int columns = fx->getOverview(view->buffer(), view->length(), false);
        if (columns > 0) view->drawColumns(columns);
    }
}

template <int Channels>
void StasisEditor<Channels>::takeCaptureChange() {
    // Compares the counter with the value last seen, so several changes between idles produce a
    // single action.
    const std::uint32_t changes = fx->captureChangeCount();
    if (changes == captureChangesSeen) return;
    captureChangesSeen = changes;
    pushButtonAction(kCapture);
}

template <int Channels>
void StasisEditor<Channels>::pushButtonAction(VstInt32 id) {
    // The voices' phases are the effect's, which changes them at its next
    // audio block whether or not an editor is open.
    if (id != kCapture || !view) return;
    // Reads the switch's current value rather than assuming a flip. When captured, the whole
    // overview is fetched into the view's buffer and a full redraw is requested; when live, the
    // band is marked for removal. The drawing happens in the update that postUpdate asks for.
    captureState = static_cast<int>(fx->getParameter(kCapture));
    buttons[0].dirty = 1;
    if (captureState) {
        view->setHasSound(true);
        fx->getOverview(view->buffer(), view->length(), true);
        fullRedrawRequest = 1;
    } else {
        removeSelectionRequest = 1;
        view->setHasSound(false);
    }
    postUpdate();
}

template <int Channels>
void StasisEditor<Channels>::drawPushButton(PushButton& record, bool pressed) {
    // The capture button's light follows the engine, including its crossfade; the other buttons
    // light only while pressed. The capture state drawn is recorded so that update can spot a
    // difference.
    const bool lit = record.id == kCapture ? fx->isCapturedOrFading() : pressed;
    if (record.id == kCapture) captureLitDrawn = lit ? 1 : 0;
    record.dirty = 0;
    gfx::Surface& t = target();
    gui::drawBitmapInRect(t, record.rect, lit ? *litFace : *releasedFace);
    const char* label = record.id == kCapture ? captureLabel()
                        : record.id == kEditorTriggerA ? "reset Phase"
                                                       : "random Phase";
    gfx::drawTextCentered(t, record.rect, label, lit ? gfx::colors::black : gfx::colors::white);
}

template <int Channels>
void StasisEditor<Channels>::redrawParameter(VstInt32 index) {
    // Left and right also redraw the pad, which shows the same segment as center and duration.
    // Center and duration move both ends, so both end displays and the band are redrawn.
    if (!hasBackground()) return;
    switch (index) {
        case kIntSlide:
        case kSpeedInt:
        case kWetDry:
        case kGain:
        case kPitch:
        case kOffset:
        case kRanPitch:
        case kRanDur:
        case kLoop:
        case kStereo:
            if (gui::Fader* f = faderFor(index)) f->draw();
            if (gui::ValueDisplay* d = displayFor(index)) d->draw();
            break;
        case kLeft:
        case kRight:
            padControl->draw();
            displayFor(index)->draw();
            view->drawSelection(false);
            break;
        case kCenter:
        case kDuration:
            padControl->draw();
            displayFor(kLeft)->draw();
            displayFor(kRight)->draw();
            view->drawSelection(false);
            break;
        case kLoadSpeed: toggle->draw(); break;
        default: break;
    }
}

// --- clicks -------------------------------------------------------------------

template <int Channels>
int StasisEditor<Channels>::itemsAt(int x, int y, int* items, int max) const {
    // At most max items are listed, in the order of the calls below, so overlapping items are
    // reported in that order.
    int n = 0;
    auto hit = [&](const gfx::Rect& r, int item) {
        if (r.contains(x, y) && n < max) items[n++] = item;
    };
    for (int f = 0; f < kFaders; ++f) hit(faders[f].rect, kFaderItems[f]);
    for (int d = 0; d < kDisplays; ++d) hit(displays[d].rect, kDisplayItems[d]);
    hit(presetChain()->rect(), kChainItem);
    hit(padRect, kPadItem);
    for (int b = 0; b < kPushButtons; ++b) hit(buttons[b].rect, kButtonItems[b]);
    hit(toggleRect, kLoadSpeedItem);
    hit(saveRect, kSaveItem);
    hit(loadRect, kLoadItem);
    hit(presetGrid()->rect(), kPresetGridItem);
    hit(aboutRect, kAboutItem);
    return n;
}

template <int Channels>
void StasisEditor<Channels>::runItem(int item) {
    // Faders, displays and buttons are found by their slot; everything else is dispatched by item
    // number.
    if (const int f = slotOf(kFaderItems, item); f >= 0) return faders[f].control->track();
    if (const int d = slotOf(kDisplayItems, item); d >= 0) return displays[d].control->track();
    if (const int b = slotOf(kButtonItems, item); b >= 0) return pushButtonClick(buttons[b]);
    switch (item) {
        case kChainItem: presetChain()->track(); break;
        case kPadItem: padControl->track(); break;
        case kLoadSpeedItem: toggle->track(); break;
        case kSaveItem: onSaveClick(); break;
        case kLoadItem: onLoadClick(); break;
        case kPresetGridItem: presetGrid()->track(); break;
        case kAboutItem: onAboutClick(); break;
        default: break;
    }
}

template <int Channels>
void StasisEditor<Channels>::pushButtonClick(PushButton& record) {
    // The gesture object is held for the whole click.
    const gui::EditGesture gesture(fx, record.id);
    if (record.id == kCapture) {
        // Drawn by the update that follows the effect's change.
        fx->setParameterAutomated(kCapture, static_cast<int>(fx->getParameter(kCapture)) == 0 ? 1.0f : 0.0f);
        return;
    }
    // writeOwn acts only on a new trigger value, and the value flips on every click, so each click
    // reaches the voices.
    drawPushButton(record, true);
    // Flips from the value the effect holds, so that a click after host
    // automation always changes it.
    record.pressed = fx->getParameter(record.id) >= 0.5f ? 0 : 1;
    fx->setParameterAutomated(record.id, record.pressed ? 1.0f : 0.0f);
    drawPushButton(record, false);
}

// --- parameters ---------------------------------------------------------------

template <int Channels>
gui::Fader* StasisEditor<Channels>::faderFor(VstInt32 parameter) const {
    // Returns null for a parameter with no fader, such as kLeft.
    for (const FaderRecord& f : faders)
        if (f.parameter == parameter) return f.control.get();
    return nullptr;
}

template <int Channels>
gui::ValueDisplay* StasisEditor<Channels>::displayFor(VstInt32 parameter) const {
    for (const DisplayRecord& d : displays)
        if (d.parameter == parameter) return d.control.get();
    return nullptr;
}

template <int Channels>
VstInt32 StasisEditor<Channels>::setControlState(VstInt32 index, VstInt32 on, VstInt32 colour) {
    // The pad takes axis 0 for center and 1 for duration. The slider takes no state, and every
    // path returns 0.
    if (!isOpen() || !hasBackground()) return 0;
    if (index == kCenter || index == kDuration) {
        padControl->setState(on, colour, index == kCenter ? 0 : 1);
        return 0;
    }
    if (index == kLeft || index == kRight) {
        displayFor(index)->setState(on, colour);
        return 0;
    }
    if (index == kIntSlide) return 0;
    if (gui::Fader* f = faderFor(index)) f->setKnobState(on, colour);
    if (gui::ValueDisplay* d = displayFor(index)) d->setState(on, colour);
    return 0;
}

template <int Channels>
VstInt32 StasisEditor<Channels>::getControlState(VstInt32 index, VstInt32* on, VstInt32* colour) {
    if (!hasBackground()) return 0;
    if (index == kCenter || index == kDuration) {
        // The 2-D fader answers for the axis it was last set on.
        padControl->getState(on, colour);
    } else if (index == kLeft || index == kRight) {
        displayFor(index)->getState(on, colour);
    } else if (index != kIntSlide) {
        // Only a fader's knob is read; a display's state is not queried for these parameters.
        if (gui::Fader* f = faderFor(index)) f->getKnobState(on, colour);
    }
    return 0;
}

template <int Channels>
void StasisEditor<Channels>::step(VstInt32 index, int direction) {
    // The slider and the pad's two axes are never stepped. The slide time has its own stepping
    // routine, and a synchronised parameter moves along its grid instead of its text.
    if (index == kIntSlide || index == kCenter || index == kDuration) return;
    if (index == kSpeedInt) {
        gui::stepSpeedParameter(*this, index, direction);
        return;
    }
    if (fx->isSyncOn(index)) {
        if (direction > 0) fx->syncLonger(index);
        else fx->syncShorter(index);
        redrawParameter(index);
        return;
    }
    char text[64] = {};
    // Steps the text the display shows, with the command modifier passed as a flag, then converts
    // the stepped text back into a value.
    parameterText(index, text);
    fx->stepText(index, text, sizeof text, direction, library().modifierCode == gui::kCommandCode);
    fx->setParameterAutomated(index, fx->textToValue(index, text));
    redrawParameter(index);
}

template <int Channels>
void StasisEditor<Channels>::storePresetSlot(VstInt32 slot, VstInt32 mode) { fx->presetCommand(slot, mode); }
template <int Channels>
float StasisEditor<Channels>::readVu() { return fx->getVu(); }
template <int Channels>
VstInt32 StasisEditor<Channels>::chainStepValue(VstInt32 step) {
    // Steps outside 0 to kSteps - 1 read as kOff.
    return step >= 0 && step < gui::MySuperPreset::kSteps ? fx->chainStep(step) : gui::MySuperPreset::kOff;
}
template <int Channels>
void StasisEditor<Channels>::setChainStepValue(VstInt32 step, VstInt32 value) { fx->setChainStep(step, value); }

// Explicit instantiation for the mono and stereo editors.
template class StasisEditor<1>;
template class StasisEditor<2>;

}  // namespace ort::stasis
