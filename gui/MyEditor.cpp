/*
 * Base of the plug-in editors. It owns the child window, a window-sized surface that controls draw
 * into and a copy of the background. It shares per-class state (window system, open count,
 * rectangle, modifier code) through an EditorLibrary. Window events and idle ticks arrive here.
 * Presses take the effect's state lock and go through mouseDown to the subclass's items, and
 * presentIfNeeded copies the surface to the window when a present is pending. Drags poll
 * stillDown, which frees the lock while it waits. The first open editor of a class opens the
 * window system, and the last close drops it.
 */
#include "gui/MyEditor.h"

#include <cstring>

#include "gfx/Blit.h"
#include "gui/ModifierCode.h"
#include "gui/MyPreset.h"
#include "gui/MySuperPreset.h"
#include "resources/SharedArt.h"

namespace ort::gui {

// A window's events reach the editor from its idle or, on Windows, straight
// from the host's message loop: either way it holds the effect's state while
// it draws and acts.
class MyEditor::Events final : public platform::WindowEvents {
public:
    explicit Events(MyEditor& editor) : editor_(editor) {}
    void paint() override {
        ort::StateHold hold(editor_.fx->stateLock());
        editor_.paint();
    }
    void buttonDown(int x, int y, platform::Modifiers keys) override {
        ort::StateHold hold(editor_.fx->stateLock());
        editor_.press(x, y, keys);
    }
    // Clears the flag that stillDown falls back on; it does not take the state lock.
    void buttonUp(int, int) override { editor_.mouseDownFlag = 0; }

private:
    MyEditor& editor_;
};

MyEditor::MyEditor(myEffectVST* effect, EditorLibrary& library, const gfx::Bitmap* background)
    : AEffEditor(effect),
      buttonReleased(resources::sharedBitmap(resources::kButtonReleased)),
      buttonPressed(resources::sharedBitmap(resources::kButtonPressed)),
      fx(effect),
      lib(library),
      events(std::make_unique<Events>(*this)) {
    // Only a non-empty background is copied; otherwise the stored size keeps its starting value.
    if (background && background->width() > 0 && background->height() > 0) {
        backgroundPixels = *background;
        backgroundWidth = background->width();
        backgroundHeight = background->height();
    }
    // The window rectangle sits at 80,60 with the background's size: a 300×200 background gives
    // right 380 and bottom 260.
    editorRect.top = 60;
    editorRect.left = 80;
    editorRect.bottom = static_cast<VstInt16>(60 + backgroundHeight);
    editorRect.right = static_cast<VstInt16>(80 + backgroundWidth);
    bounds = {0, 0, backgroundWidth, backgroundHeight};
    windowPixels = gfx::Surface(backgroundWidth, backgroundHeight);
    if (fx) fx->setEditor(this);
}

// A host may end the effect with its editor still open; the window and the
// library's open count go with it.
MyEditor::~MyEditor() { close(); }

VstIntPtr MyEditor::getRect(ERect** rect) {
    // Filled once per library by the first editor asked, then shared. The order is top, left,
    // bottom, right, so the height is third.
    if (!lib.rectFilled) {
        lib.rect = {0, 0, static_cast<VstInt16>(backgroundHeight), static_cast<VstInt16>(backgroundWidth)};
        lib.rectFilled = true;
    }
    // Answers 1 even when no pointer was given to fill.
    if (rect) *rect = &lib.rect;
    return 1;
}

VstIntPtr MyEditor::open(void* parentWindow) {
    // Opened again without a close: the old window goes first, so that the
    // open count stays one per open window.
    if (windowHandle) close();
    if (!parentWindow || !hasBackground()) return 0;
    // Only the first editor to open in a class opens the window system. A failed child window
    // drops it again when no other editor holds it.
    if (lib.openEditors == 0) {
        lib.windowSystem = platform::openWindowSystem(lib.backend, fx->library().clock);
        if (!lib.windowSystem) return 0;
    }
    windowHandle = lib.windowSystem->openChild(parentWindow, backgroundWidth, backgroundHeight, windowClassName);
    if (!windowHandle) {
        if (lib.openEditors == 0) lib.windowSystem.reset();
        return 0;
    }
    // Counted only after the child window exists, so a failed open leaves the count unchanged.
    ++lib.openEditors;
    systemWindow = parentWindow;
    // Pending notices are taken before the first full draw, so the grid shows the current slot
    // states and loaded title.
    takeEffectNotices();
    if (grid) grid->setProgress(fx->getMorphPosition());
    drawAll();
    presentIfNeeded();
    return 1;
}

// A close without an open (hosts do send two) finds no window and changes
// nothing, so the count never drops below the editors that are open.
void MyEditor::close() {
    if (!windowHandle) {
        systemWindow = nullptr;
        return;
    }
    systemWindow = nullptr;
    windowHandle.reset();
    // Using <= and resetting to 0 keeps the count from going below zero.
    if (--lib.openEditors <= 0) {
        lib.openEditors = 0;
        lib.windowSystem.reset();
    }
}

void MyEditor::idle() {
    if (windowHandle) windowHandle->dispatchEvents(*events);
    if (takeEffectNotices()) postUpdate();
    // The exchange clears the flag in the same step that reads it, so a request set after the read
    // waits for the next tick.
    if (updateFlag.exchange(0, std::memory_order_acquire)) {
        update();
        refreshPresetControls();
    }
    presentIfNeeded();
}

bool MyEditor::takeEffectNotices() {
    ort::EditorNotices& notices = fx->editorNotices();
    const std::uint32_t changes = notices.take();
    // Answers false, and changes nothing, when no change bits were pending.
    if (changes == 0) return false;
    if (changes & ort::EditorNotices::kPresetSlots) {
        const std::uint32_t full = notices.fullSlots();
        // Bit n of fullSlots is slot n. A value of 5 (binary 101) marks slots 0 and 2 full and
        // every other slot empty.
        for (int slot = 0; slot < MyPreset::kSlots; ++slot) setPresetSlotState(slot, (full >> slot) & 1u);
        redrawPresetGrid();
    }
    if ((changes & ort::EditorNotices::kChain) && chain) chain->markChanged();
    if (changes & ort::EditorNotices::kReload) markReload();
    if (changes & ort::EditorNotices::kPresetLoaded) showPresetLoaded(notices.loadedPreset());
    return true;
}

void MyEditor::refreshPresetControls() {
    if (!isOpen()) return;
    if (chain) chain->drawIfNotYetDrawn();
    if (grid) {
        grid->setProgress(fx->getMorphPosition());
        grid->drawProgressBar();
    }
    // The flag is cleared before the redraw, so one request redraws the grid once.
    if (reloadFlag) {
        reloadFlag = 0;
        redrawPresetGrid();
    }
}

void MyEditor::createPresetControls(VstInt32 presetParameter, const gfx::Rect& gridRect, const gfx::Rect& chainRect) {
    grid = std::make_unique<MyPreset>(fx, this, presetParameter, gridRect);
    chain = std::make_unique<MySuperPreset>(fx, this, presetParameter, chainRect);
}

VstInt32 MyEditor::runItemsAt(int x, int y) {
    // Always answers 1, even without a background. At most kMaxHits items run, in itemsAt's order.
    if (!hasBackground()) return 1;
    int items[kMaxHits];
    const int n = itemsAt(x, y, items, kMaxHits);
    for (int i = 0; i < n; ++i) runItem(items[i]);
    return 1;
}

void MyEditor::drawPresetControls() {
    if (grid) grid->drawAll();
    if (chain) chain->drawAll();
}

void MyEditor::setPresetSlotState(VstInt32 slot, VstInt32 state) {
    if (grid) grid->setSlotState(slot, state);
}

void MyEditor::redrawPresetGrid() {
    if (grid && isOpen()) grid->drawAll();
}

void MyEditor::showPresetLoaded(VstInt32 preset) {
    if (!grid || preset < 0 || preset >= MyPreset::kSlots) return;
    if (isOpen()) grid->drawOne(MyPreset::kTitleLoad + preset);
    else grid->setTitle(MyPreset::kTitleLoad + preset);
}

void MyEditor::press(int x, int y, platform::Modifiers keys) {
    // The code goes to the editor for its own key tests and to the library, where step routines
    // read it.
    modifier = gui::modifierCode(keys);
    lib.modifierCode = modifier;
    mouseDownFlag = 1;
    // Cleared so that stillDown polls afresh for this press.
    releaseTaken = false;
    mouseX = x;
    mouseY = y;
    mouseDown(x, y);
    presentIfNeeded();
}

void MyEditor::paint() {
    drawAll();
    if (windowHandle) windowHandle->present(windowPixels, bounds);
    // A paint always presents, pending or not, and leaves nothing pending.
    presentPending = false;
}

void MyEditor::presentIfNeeded() {
    if (!presentPending || !windowHandle) return;
    windowHandle->present(windowPixels, bounds);
    presentPending = false;
}

void MyEditor::drawBackground() {
    gfx::copyRect(target(), 0, 0, backgroundWidth, backgroundHeight, backgroundPixels, 0, 0);
}

std::uint32_t MyEditor::now() const {
    // Before any window system exists, the effect library's clock answers.
    return lib.windowSystem ? lib.windowSystem->now() : fx->library().clock.now();
}

bool MyEditor::stillDown() {
    presentIfNeeded();
    // Once the release message has been seen, stillDown answers false until the next press clears
    // releaseTaken.
    if (!windowHandle || releaseTaken) return false;
    // The poll may wait for the mouse: the state is free meanwhile, so the
    // audio thread's morph and the host's other writes go on during a drag.
    std::optional<platform::MouseMessage> message;
    {
        ort::StateLock::Released released(fx->stateLock());
        message = windowHandle->takeMouseMessage();
    }
    if (message) {
        mouseX = message->x;
        mouseY = message->y;
        releaseTaken = message->kind == platform::MouseMessageKind::release;
        return !releaseTaken;
    }
    // With no message waiting, the answer falls back on mouseDownFlag, which buttonUp clears.
    return mouseDownFlag != 0;
}

void MyEditor::getMouse(Point* point) {
    if (!point) return;
    point->x = mouseX;
    point->y = mouseY;
}

// These are exact matches: with Ctrl and Shift held the code is kShiftCode, so isOptionDown and
// isCommandDown are both false.
bool MyEditor::isOptionDown() { return modifier == kOptionCode; }
bool MyEditor::isShiftCodeDown() { return modifier == kShiftCode; }
bool MyEditor::isCommandDown() { return modifier == kCommandCode; }

void MyEditor::parameterText(VstInt32 index, char* text) {
    if (!text) return;
    // The buffer starts empty, so it is an empty string if the effect writes nothing.
    text[0] = '\0';
    fx->getParameterText(index, text);
}

// The base has no controls, so these do nothing and answer 0.
VstInt32 MyEditor::setControlState(VstInt32, VstInt32, VstInt32) { return 0; }
VstInt32 MyEditor::getControlState(VstInt32, VstInt32*, VstInt32*) { return 0; }

void MyEditor::onAboutClick() {
    if (!windowHandle) return;
    if (const gfx::Bitmap* picture = resources::sharedBitmap(resources::kAboutPicture))
    {
        // The state lock is free while the about window is shown.
        ort::StateLock::Released released(fx->stateLock());
        windowHandle->showAbout(*picture);
    }
}

void MyEditor::copyWindowClassName(const char* name) {
    std::memset(windowClassName, 0, sizeof windowClassName);
    // The memset and the size − 1 limit keep a terminator; a longer name is cut to fit.
    if (name) std::strncpy(windowClassName, name, sizeof windowClassName - 1);
}

}  // namespace ort::gui
