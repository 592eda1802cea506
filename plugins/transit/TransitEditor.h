// The Transit editor, one template for both builds: the trajectory control
// in the middle, the motion faders and their value boxes on the right (the
// stereo build adds separation and phase offset), volume and mix at the top
// left, the preset grid and chain, the load-speed toggle and the file and
// about areas, over the 510-pixel-wide background.
#pragma once

#include <memory>

#include "gui/Fader.h"
#include "gui/MyEditor.h"
#include "gui/ToggleButton.h"
#include "gui/ValueDisplay.h"
#include "plugins/transit/TrajectoryControl.h"
#include "plugins/transit/TransitEditorLayout.h"

namespace ort::transit {

template <int Channels>
class Transit;

template <int Channels>
class TransitEditor : public gui::MyEditor {
public:
    static constexpr int kFaders = Channels == 2 ? 11 : 9;
    static constexpr int kDisplays = Channels == 2 ? 12 : 10;
    using Trajectory = TrajectoryControl<Channels>;

    template <class Control>
    struct Record {
        VstInt32 parameter = 0;
        std::unique_ptr<Control> control;
        gfx::Rect rect;
    };

    explicit TransitEditor(Transit<Channels>* effect);
    ~TransitEditor() override;

    static gui::EditorLibrary& library() {
        static gui::EditorLibrary context;
        return context;
    }
    static const char* windowClass() {
        if constexpr (Channels == 1) return "Transit";
        else return "TransitStereo";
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
    VstInt32 mouseDown(int x, int y) override { return runItemsAt(x, y); }
    void drawAll() override;

    // The items a click at (x, y) reaches, in the order they run; answers
    // how many.
    int itemsAt(int x, int y, int* items, int max) const override;

    // --- for tests ------------------------------------------------------------
    const Record<gui::Fader>& fader(int record) const { return faders[record]; }
    const Record<gui::ValueDisplay>& display(int record) const { return displays[record]; }
    Trajectory* trajectory() const { return plane.get(); }
    gui::ToggleButton* loadSpeedButton() const { return toggle.get(); }
    int itemsBuilt() const { return built; }

private:
    void step(VstInt32 index, int direction);
    void runItem(int item) override;
    gui::Fader* faderFor(VstInt32 parameter) const;
    gui::ValueDisplay* displayFor(VstInt32 parameter) const;

    Transit<Channels>* fx;
    Record<gui::Fader> faders[kFaders];
    Record<gui::ValueDisplay> displays[kDisplays];
    std::unique_ptr<Trajectory> plane;
    gfx::Rect planeRect;
    std::unique_ptr<gui::ToggleButton> toggle;
    gfx::Rect toggleRect;
    int built = 0;
};

using ATransitEditor = TransitEditor<1>;
using ATransitStereoEditor = TransitEditor<2>;

extern template class TransitEditor<1>;
extern template class TransitEditor<2>;

}  // namespace ort::transit
