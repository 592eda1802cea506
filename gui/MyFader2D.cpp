/*
 * Draws a cursor control for two parameters and runs its drag. The constructor copies the
 * control's area of the editor background into `clean`. Each draw rebuilds `work` from it, adds
 * the guide line and the icon, and copies `work` to the window pixels. track writes both
 * parameters while the editor's poll reports the button held, then draws once. setState's `dirty`
 * flag makes the next drawIfChanged draw even when neither parameter moved.
 */
#include "gui/MyFader2D.h"

#include <algorithm>
#include <cmath>

#include "gfx/Blit.h"
#include "gfx/Line.h"
#include "gui/EditGesture.h"
#include "gui/MyEditor.h"
#include "resources/SharedArt.h"

namespace ort::gui {
namespace {

// The cursor icon for the axis states (x, y), each -1, 0 or 2.
int iconFor(int xState, int yState) {
    // State 0 gives index 1, state 2 gives index 2 and anything else gives 0. The x state picks
    // the row and the y state the column, so x off and y 0 give table[0][1].
    auto column = [](int state) { return state == 0 ? 1 : state == 2 ? 2 : 0; };
    static constexpr int table[3][3] = {{125, 132, 129}, {127, 134, 131}, {126, 133, 130}};
    return table[column(xState)][column(yState)];
}

}  // namespace

MyFader2D::MyFader2D(myEffectVST* effect, MyEditor* editor, VstInt32 xParameter, VstInt32 yParameter,
                     const gfx::Rect& rect)
    : fx(effect),
      editor(editor),
      screen(rect),
      local{0, 0, rect.right - rect.left, rect.bottom - rect.top},
      xParameter(xParameter),
      yParameter(yParameter) {
    const int width = local.right;
    const int height = local.bottom;
    clean = gfx::Surface(width, height);
    gfx::copyRect(clean, 0, 0, width, height, editor->background(), screen.left, screen.top);
    work = clean;
    // The travel is the span the icon's left or top edge can move: a 116 by 116 rectangle gives
    // 100 pixels each way and a per-pixel scale of 0.01.
    travelY = static_cast<float>(height - kIconSize);
    travelX = static_cast<float>(width - kIconSize);
    scaleX = 1.0f / travelX;
    scaleY = 1.0f / travelY;
}

void MyFader2D::draw() {
    dirty = 0;
    const float x = fx->getParameter(xParameter);
    const float y = fx->getParameter(yParameter);
    lastX = x;
    lastY = y;
    // The half-width terms cancel, so left is x · travelX and top is travelY · (1 − y); travel 100
    // with x 0.25 and y 0.25 puts the icon at (25, 75).
    const int left = static_cast<int>(static_cast<float>(halfWidth) + x * travelX - static_cast<float>(halfWidth));
    const int top = static_cast<int>(static_cast<float>(local.bottom - halfHeight) - y * travelY -
                                     static_cast<float>(halfHeight));
    const int right = left + iconWidth;
    const int bottom = top + iconHeight;

    // Starting from the clean copy erases the previous icon and guide line before the new ones go
    // on.
    work = clean;
    // The guide line is drawn only in the picture after a fine step in track set lineFlag, and the
    // flag is cleared here, so the line is gone at the following draw.
    if (lineFlag) {
        if (!lineEndFlag) {
            lineEndX = (left + right) / 2;
            lineEndY = (top + bottom) / 2;
            Point mouse;
            editor->getMouse(&mouse);
            lineStartX = mouse.x - screen.left;
            lineStartY = mouse.y - screen.top;
            gfx::drawLine(work, lineStartX, lineStartY, lineEndX, lineEndY, gfx::colors::white, gfx::PenMode::xorPen);
        }
        lineFlag = 0;
        lineEndFlag = 0;
    }
    if (const gfx::Icon* icon = resources::sharedIcon(currentIcon)) gfx::drawIcon(work, left, top, *icon);
    gfx::copyRect(editor->target(), screen.left, screen.top, local.right, local.bottom, work, 0, 0);
}

void MyFader2D::drawIfChanged() {
    if (fx->getParameter(xParameter) != lastX || fx->getParameter(yParameter) != lastY || dirty) draw();
}

void MyFader2D::selectIconFromAxes() { currentIcon = iconFor(xAxis, yAxis); }

void MyFader2D::setState(VstInt32 on, VstInt32 colour, VstInt32 axis) {
    dirty = 1;
    if (axis == 0 || axis == 1) {
        std::int16_t& state = axis == 0 ? xAxis : yAxis;
        if (!on) {
            state = -1;
            selectIconFromAxes();
            if (axis == 0) xOn = 0;
        } else if (state != colour) {
            // Colours other than 0, 1 and 2 name no state and no icon.
            if (colour == 1) currentIcon = kSyncIcon;
            else if (colour == 0 || colour == 2) {
                state = static_cast<std::int16_t>(colour);
                selectIconFromAxes();
            }
            if (axis == 0) xOn = 1;
        }
    }
    editor->postUpdate();
}

void MyFader2D::getState(VstInt32* on, VstInt32* colour) {
    // This reports on 1 and colour 1 while the sync icon shows, and 0 and 4 otherwise; either
    // pointer may be null.
    const bool synced = currentIcon == kSyncIcon;
    if (on) *on = synced ? 1 : 0;
    if (colour) *colour = synced ? 1 : 4;
}

void MyFader2D::track() {
    const EditGesture gesture(fx, xParameter, yParameter);
    Point mouse;
    editor->getMouse(&mouse);
    // hiY − loY equals travelY (and the same holds for x), so at the top and right clamp bounds
    // valueOf writes exactly 1.
    const int loY = screen.top + halfHeight;
    const int hiY = screen.bottom - halfHeight;
    const int loX = screen.left + halfWidth;
    const int hiX = screen.right - halfWidth;
    double fy = mouse.y;
    double fxPosition = mouse.x;
    int py = -1;
    int px = -1;

    Lock lock = Lock::none;
    // With Ctrl, each axis's last drawn value is compared with the value the click point would
    // give, and only the axis with the larger gap moves during the drag.
    if (editor->isOptionDown()) {
        const float ex = std::fabs(lastX - static_cast<float>(mouse.x - loX) * scaleX);
        const float ey = std::fabs(lastY - static_cast<float>(hiY - mouse.y) * scaleY);
        lock = ex > ey ? Lock::xOnly : Lock::yOnly;
    }
    const bool fine = editor->isCommandDown();

    while (editor->stillDown()) {
        editor->getMouse(&mouse);
        double d = 0.0;
        if (fine)
            d = 10.0 * std::sqrt(static_cast<double>(mouse.y - py) * (mouse.y - py) +
                                 static_cast<double>(mouse.x - px) * (mouse.x - px));

        int m = clampAxis(mouse.y, loY, hiY);
        if (m != py && lock != Lock::xOnly) {
            if (fine) {
                // The trailing position moves 16 / max(d, 16) of its gap to the pointer: a pointer
                // 40 pixels from the last written position gives d 400 and a 4 percent move per
                // poll.
                fy += (m - fy) * kIconSize / std::max(d, static_cast<double>(kIconSize));
                m = clampAxis(static_cast<int>(fy), loY, hiY);
                lineFlag = 1;
            }
            fx->setParameterAutomated(yParameter, valueOf(hiY - m, travelY, scaleY));
            editor->redrawParameter(yParameter);
            editor->update();
            py = m;
        }

        const int o = clampAxis(mouse.x, loX, hiX);
        if (o == px || lock == Lock::yOnly) {
            editor->idlePoll();
        } else {
            if (fine) {
                fxPosition += (o - fxPosition) * kIconSize / std::max(d, static_cast<double>(kIconSize));
                px = clampAxis(static_cast<int>(fxPosition), loX, hiX);
                lineFlag = 1;
            } else {
                px = o;
            }
            fx->setParameterAutomated(xParameter, valueOf(px - loX, travelX, scaleX));
            editor->redrawParameter(xParameter);
            editor->update();
        }
    }
    draw();
}

}  // namespace ort::gui
