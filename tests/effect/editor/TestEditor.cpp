/*
 * Builds the editor's controls from the test item table, draws and redraws them by parameter
 * index, and sends each click to every control under the point. It also steps values up or down
 * and forwards preset slot, VU and chain requests to EditorTestEffect. Controls exist only when a
 * background was found; otherwise the constructor stops early and mouseDown returns at once.
 * updateCount, itemsBuilt, clickTrace and the afterPoll hook expose to tests what happened.
 */
#include "tests/effect/editor/TestEditor.h"

#include "core/Normalised.h"
#include "gui/ItemTable.h"
#include "gui/ModifierCode.h"
#include "gui/MyPreset.h"
#include "gui/MySuperPreset.h"
#include "gui/SpeedStep.h"
#include "tests/effect/editor/EditorTestEffect.h"
#include "tests/effect/editor/TestEditorLayout.h"

namespace ort::test {
namespace {

using Param = EditorTestEffect::Param;

}  // namespace

TestEditor::TestEditor(EditorTestEffect* effect)
    : MyEditor(effect, library(), &testEditorBackground()), effect(effect) {
    if (!hasBackground()) return;
    copyWindowClassName("OrtEditorTest");
    gui::ItemTable table;
    const int count = fillTestItems(table);
    gfx::Rect gridRect;
    gfx::Rect chainRect;
    // Items are numbered from 1; a missing or hidden item builds nothing, and unknown numbers undo
    // the itemsBuilt increment in the default case.
    for (int item = 1; item <= count; ++item) {
        gfx::Rect r;
        bool hidden = false;
        if (!table.lookup(item, r, hidden) || hidden) continue;
        ++itemsBuilt;
        switch (item) {
            case kSpeedFaderItem: speed = std::make_unique<gui::Fader>(effect, this, kSpeedParam, r); break;
            case kSpeedDisplayItem: speedText = std::make_unique<gui::ValueDisplay>(effect, this, kSpeedParam, r); break;
            case kLevelFaderItem: level = std::make_unique<gui::Fader>(effect, this, Param::kLevel, r); break;
            case kLevelDisplayItem: levelText = std::make_unique<gui::ValueDisplay>(effect, this, Param::kLevel, r); break;
            case kTimeDisplayItem: timeText = std::make_unique<gui::ValueDisplay>(effect, this, Param::kTime, r); break;
            case kPadItem:
                padControl = std::make_unique<gui::MyFader2D>(effect, this, Param::kTime, Param::kTone, r);
                break;
            case kLoadSpeedItem:
                loadSpeedButton = std::make_unique<gui::ToggleButton>(effect, this, Param::kLoadSpeed, r);
                loadSpeedButton->setTexts(" ", " ");
                break;
            case kAboutItem: setAboutRect(r); break;
            case kSaveItem: setSaveRect(r); break;
            case kLoadItem: setLoadRect(r); break;
            case kPresetGridItem: gridRect = r; break;
            case kPresetChainItem: chainRect = r; break;
            default: --itemsBuilt; break;
        }
    }
    // The preset controls are created after the loop, because they need both the grid and the
    // chain rectangles.
    createPresetControls(kPresetParam, gridRect, chainRect);
}

void TestEditor::drawAll() {
    if (!isOpen()) return;
    drawBackground();
    speed->draw();
    level->draw();
    speedText->draw();
    levelText->draw();
    timeText->draw();
    padControl->draw();
    loadSpeedButton->draw();
    drawFileButtons();
    drawPresetControls();
}

void TestEditor::update() {
    if (!isOpen()) return;
    ++updateCount;
    speed->drawIfChanged();
    level->drawIfChanged();
    speedText->drawIfChanged();
    levelText->drawIfChanged();
    timeText->drawIfChanged();
    padControl->drawIfChanged();
    loadSpeedButton->drawIfChanged();
}

// Time and tone share the 2D pad, so either one redraws it; time also redraws its display.
void TestEditor::redrawParameter(VstInt32 index) {
    switch (index) {
        case kSpeedParam:
            speed->draw();
            speedText->draw();
            break;
        case Param::kLevel:
            level->draw();
            levelText->draw();
            break;
        case Param::kTime:
            timeText->draw();
            padControl->draw();
            break;
        case Param::kTone: padControl->draw(); break;
        case Param::kLoadSpeed: loadSpeedButton->draw(); break;
        default: break;
    }
}

// The afterPoll hook runs after each poll of the button, so a test can act in the middle of a
// drag.
bool TestEditor::stillDown() {
    const bool down = MyEditor::stillDown();
    if (afterPoll) afterPoll();
    return down;
}

VstInt32 TestEditor::mouseDown(int x, int y) {
    if (!hasBackground()) return 1;
    // Every control under the point runs, in this order.
    auto hits = [&](const gfx::Rect& r, int item) {
        if (!r.contains(x, y)) return false;
        clickTrace.push_back(item);
        return true;
    };
    if (hits(speed->rect(), kSpeedFaderItem)) speed->track();
    if (hits(level->rect(), kLevelFaderItem)) level->track();
    if (hits(speedText->rect(), kSpeedDisplayItem)) speedText->track();
    if (hits(levelText->rect(), kLevelDisplayItem)) levelText->track();
    if (hits(timeText->rect(), kTimeDisplayItem)) timeText->track();
    if (hits(padControl->rect(), kPadItem)) padControl->track();
    if (hits(loadSpeedButton->rect(), kLoadSpeedItem)) loadSpeedButton->track();
    if (hits(saveRect, kSaveItem)) onSaveClick();
    if (hits(loadRect, kLoadItem)) onLoadClick();
    if (hits(aboutRect, kAboutItem)) onAboutClick();
    if (hits(presetGrid()->rect(), kPresetGridItem)) presetGrid()->track();
    if (hits(presetChain()->rect(), kPresetChainItem)) presetChain()->track();
    return 1;
}

// The pad takes axis 0 for time and axis 1 for tone. Load speed and unknown indices change
// nothing, and the call always returns 0.
VstInt32 TestEditor::setControlState(VstInt32 index, VstInt32 on, VstInt32 colour) {
    if (!isOpen()) return 0;
    switch (index) {
        case kSpeedParam:
            speed->setKnobState(on, colour);
            speedText->setState(on, colour);
            break;
        case Param::kLevel:
            level->setKnobState(on, colour);
            levelText->setState(on, colour);
            break;
        case Param::kTime:
            timeText->setState(on, colour);
            padControl->setState(on, colour, 0);
            break;
        case Param::kTone: padControl->setState(on, colour, 1); break;
        default: break;
    }
    return 0;
}

// Time's state is read from its display, not from the pad.
VstInt32 TestEditor::getControlState(VstInt32 index, VstInt32* on, VstInt32* colour) {
    switch (index) {
        case kSpeedParam: speed->getKnobState(on, colour); break;
        case Param::kLevel: level->getKnobState(on, colour); break;
        case Param::kTime: timeText->getState(on, colour); break;
        case Param::kTone: padControl->getState(on, colour); break;
        default: break;
    }
    return 0;
}

// Speed steps by tenths of a second; the others by a hundredth of their
// range, a tenth with Shift; a synchronised time by note values.
void TestEditor::step(VstInt32 index, int direction) {
    // Speed is handed to the shared speed stepper.
    if (index == kSpeedParam) {
        gui::stepSpeedParameter(*this, index, direction);
        return;
    }
    // A synchronised parameter moves by note values instead of a fraction of its range.
    if (effect->isSyncOn(index)) {
        if (direction > 0) effect->syncLonger(index);
        else effect->syncShorter(index);
        redrawParameter(index);
        return;
    }
    // The step is 0.1 with the command modifier and 0.01 otherwise, so 0.5 stepped up becomes
    // 0.51. The clamp holds the ends, so 0.995 plus 0.01 gives 1.
    const float size = library().modifierCode == gui::kCommandCode ? 0.1f : 0.01f;
    effect->setParameterAutomated(index, clampNormalised(effect->getParameter(index) + static_cast<float>(direction) * size));
    redrawParameter(index);
}

// These methods only forward to the effect's bank, VU and chain calls.
void TestEditor::storePresetSlot(VstInt32 slot, VstInt32 mode) { effect->presetSlot(slot, mode); }
float TestEditor::readVu() { return effect->getVu(); }
VstInt32 TestEditor::chainStepValue(VstInt32 step) { return effect->chainStep(step); }
void TestEditor::setChainStepValue(VstInt32 step, VstInt32 value) { effect->setChainStep(step, value); }

}  // namespace ort::test
