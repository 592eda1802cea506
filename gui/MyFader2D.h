// A ball-shaped cursor in a rectangle driving two parameters at once: its
// horizontal position the first, its vertical position the second (0 at
// the bottom). Drawn through an off-screen copy of its own area, so the
// cursor never flickers. Shift gives a fine drag with a trailing cursor and
// a guide line; Ctrl locks the drag to the axis that differs more from the
// click. The cursor's icon shows the axes' tempo-sync states.
#pragma once

#include <cstdint>

#include "core/myEffectVST.h"
#include "gfx/Icon.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gui {

class MyEditor;

class MyFader2D {
public:
    static constexpr int kIconSize = 16;
    static constexpr int kSyncIcon = 128;

    MyFader2D(myEffectVST* effect, MyEditor* editor, VstInt32 xParameter, VstInt32 yParameter,
              const gfx::Rect& rect);
    virtual ~MyFader2D() = default;

    virtual void track();
    virtual void draw();
    virtual void drawIfChanged();
    // axis 0 is x, 1 is y; colour 1 shows the sync icon, 0 and 2 become the
    // axis's state; `on` 0 turns the axis's state off.
    virtual void setState(VstInt32 on, VstInt32 colour, VstInt32 axis);
    virtual void getState(VstInt32* on, VstInt32* colour);

    const gfx::Rect& rect() const { return screen; }
    int iconId() const { return currentIcon; }
    int axisState(int axis) const { return axis == 0 ? xAxis : yAxis; }

protected:
    enum class Lock { none, xOnly, yOnly };

    void selectIconFromAxes();
    // A drag spans the whole travel: the cursor's centre follows the
    // pointer from lo to hi on both axes, each pixel one step of the
    // per-pixel scale, and the far ends write exactly 1.
    static int clampAxis(int position, int lo, int hi) { return position < lo ? lo : position > hi ? hi : position; }
    static float valueOf(int steps, float travel, float scale) {
        return static_cast<float>(steps) == travel ? 1.0f : static_cast<float>(steps) * scale;
    }

    myEffectVST* fx;
    MyEditor* editor;
    gfx::Surface clean;  // the control's area of the background
    gfx::Surface work;   // where each picture is put together
    int currentIcon = kSyncIcon;
    gfx::Rect screen;
    gfx::Rect local;
    float travelY;
    float travelX;
    float scaleX;
    float scaleY;
    int iconHeight = kIconSize;
    int iconWidth = kIconSize;
    int halfHeight = kIconSize / 2;
    int halfWidth = kIconSize / 2;
    VstInt32 xParameter;
    VstInt32 yParameter;
    float lastX = -1.0f;
    float lastY = -1.0f;
    std::int16_t lineFlag = 0;
    std::int16_t lineEndFlag = 0;
    int lineEndX = -1;
    int lineEndY = -1;
    int lineStartX = 0;
    int lineStartY = 0;
    std::int16_t dirty = 0;
    std::int16_t xOn = 0;
    std::int16_t xAxis = -1;
    std::int16_t yAxis = -1;
};

}  // namespace ort::gui
