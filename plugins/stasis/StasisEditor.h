// The Stasis editor, one template for both builds: the sound view with its
// begin/end band, the 2-D fader for center and duration, ten faders and
// eleven value displays, the preset grid and chain, the capture and phase
// push buttons, the load-speed toggle and the file and about areas, over
// the 502 x 272 background.
#pragma once

#include <cstdint>
#include <memory>

#include "gui/Fader.h"
#include "gui/MyEditor.h"
#include "gui/MyFader2D.h"
#include "gui/ToggleButton.h"
#include "gui/ValueDisplay.h"
#include "plugins/stasis/SoundView.h"

namespace ort::stasis {

template <int Channels>
class Stasis;

template <int Channels>
class StasisEditor : public gui::MyEditor {
public:
    static constexpr int kFaders = 10;
    static constexpr int kDisplays = 11;
    static constexpr int kPushButtons = 3;

    struct FaderRecord {
        VstInt32 parameter = 0;
        std::unique_ptr<gui::Fader> control;
        gfx::Rect rect;
    };
    struct DisplayRecord {
        VstInt32 parameter = 0;
        std::unique_ptr<gui::ValueDisplay> control;
        gfx::Rect rect;
    };
    // Drawn by the editor itself; the id is the parameter it writes.
    struct PushButton {
        VstInt32 id = 0;
        gfx::Rect rect;
        std::int16_t pressed = 0;
        std::int16_t dirty = 0;
    };

    explicit StasisEditor(Stasis<Channels>* effect);
    ~StasisEditor() override;

    static gui::EditorLibrary& library() {
        static gui::EditorLibrary context;
        return context;
    }
    static const char* windowClass() {
        if constexpr (Channels == 1) return "Stasis";
        else return "StasisStereo";
    }
    static const char* captureLabel() {
        if constexpr (Channels == 1) return "stasis";
        else return "stasisStereo";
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

    virtual void redrawAll() { drawAll(); }
    // What the editor does when the capture switch changed: the sound view
    // turns static with the whole captured sound, or live again.
    virtual void pushButtonAction(VstInt32 id);
    virtual void pushButtonClick(PushButton& record);
    virtual void drawPushButton(PushButton& record, bool pressed);

    // The items a click at (x, y) reaches, in the order they run; answers
    // how many.
    int itemsAt(int x, int y, int* items, int max) const override;

    // --- for tests and the private channel ----------------------------------
    const FaderRecord& fader(int record) const { return faders[record]; }
    const DisplayRecord& display(int record) const { return displays[record]; }
    const PushButton& pushButton(int record) const { return buttons[record]; }
    gui::MyFader2D* pad() const { return padControl.get(); }
    gui::ToggleButton* loadSpeedButton() const { return toggle.get(); }
    SoundView* soundView() const { return view.get(); }
    int itemsBuilt() const { return built; }

private:
    void step(VstInt32 index, int direction);
    void runItem(int item) override;
    // The capture switch's changes since the last idle, handled here on
    // the user-interface thread.
    void takeCaptureChange();
    gui::Fader* faderFor(VstInt32 parameter) const;
    gui::ValueDisplay* displayFor(VstInt32 parameter) const;

    Stasis<Channels>* fx;
    FaderRecord faders[kFaders];
    DisplayRecord displays[kDisplays];
    std::unique_ptr<gui::MyFader2D> padControl;
    gfx::Rect padRect;
    PushButton buttons[kPushButtons];  // capture (15), reset (16), random (17)
    std::unique_ptr<gui::ToggleButton> toggle;
    gfx::Rect toggleRect;
    std::unique_ptr<SoundView> view;
    std::int16_t fullRedrawRequest = 0;
    std::int16_t removeSelectionRequest = 0;
    const gfx::Bitmap* releasedFace = nullptr;
    const gfx::Bitmap* litFace = nullptr;
    int captureState = 0;
    int captureLitDrawn = -1;
    std::uint32_t captureChangesSeen = 0;
    int built = 0;
};

using StasisMonoEditor = StasisEditor<1>;
using StasisStereoEditor = StasisEditor<2>;

}  // namespace ort::stasis
