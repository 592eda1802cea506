// The test effect's editor: a vertical and a horizontal fader, three value
// displays (one overlapping the horizontal fader), a 2-D fader, a toggle
// button, the file buttons, an about area, the preset grid and chain. It records which items a
// click reached, in order, so that tests can check the dispatch.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gui/Fader.h"
#include "gui/MyEditor.h"
#include "gui/MyFader2D.h"
#include "gui/ToggleButton.h"
#include "gui/ValueDisplay.h"

namespace ort::test {

class EditorTestEffect;

class TestEditor : public gui::MyEditor {
public:
    explicit TestEditor(EditorTestEffect* effect);

    static gui::EditorLibrary& library() {
        static gui::EditorLibrary context;
        return context;
    }

    void update() override;
    void redrawParameter(VstInt32 index) override;
    void storePresetSlot(VstInt32 slot, VstInt32 mode) override;
    void stepUp(VstInt32 index) override { step(index, 1); }
    void stepDown(VstInt32 index) override { step(index, -1); }
    float readVu() override;
    VstInt32 chainStepValue(VstInt32 step) override;
    void setChainStepValue(VstInt32 step, VstInt32 value) override;
    VstInt32 setControlState(VstInt32 index, VstInt32 on, VstInt32 colour) override;
    VstInt32 getControlState(VstInt32 index, VstInt32* on, VstInt32* colour) override;
    VstInt32 mouseDown(int x, int y) override;
    void drawAll() override;
    bool stillDown() override;

    // Every item a click reached, in dispatch order, since the last clear.
    std::vector<int> clickTrace;
    int itemsBuilt = 0;
    int updateCount = 0;  // update calls while open
    // Called after each drag poll, when the window shows everything drawn
    // before it: tests look at the window in the middle of a drag.
    std::function<void()> afterPoll;

    gui::Fader* speedFader() const { return speed.get(); }
    gui::Fader* levelFader() const { return level.get(); }
    gui::ValueDisplay* timeDisplay() const { return timeText.get(); }
    gui::MyFader2D* pad() const { return padControl.get(); }
    gui::ToggleButton* loadSpeed() const { return loadSpeedButton.get(); }

private:
    void step(VstInt32 index, int direction);

    EditorTestEffect* effect;
    std::unique_ptr<gui::Fader> speed;
    std::unique_ptr<gui::ValueDisplay> speedText;
    std::unique_ptr<gui::Fader> level;
    std::unique_ptr<gui::ValueDisplay> levelText;
    std::unique_ptr<gui::ValueDisplay> timeText;
    std::unique_ptr<gui::MyFader2D> padControl;
    std::unique_ptr<gui::ToggleButton> loadSpeedButton;
};

}  // namespace ort::test
