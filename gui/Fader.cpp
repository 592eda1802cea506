#include "gui/Fader.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "gfx/Line.h"
#include "gui/EditGesture.h"
#include "gui/BitmapDrawing.h"
#include "gui/MyEditor.h"
#include "resources/SharedArt.h"

namespace ort::gui {
namespace {

using namespace resources;

constexpr int kVerticalKnobs[5] = {kVerticalKnob, kVerticalKnobLit0, kVerticalKnobLit1, kVerticalKnobLit2,
                                   kVerticalKnobLit3};
constexpr int kHorizontalKnobs[5] = {kHorizontalKnob, kHorizontalKnobLit0, kHorizontalKnobLit1, kHorizontalKnobLit2,
                                     kHorizontalKnobLit3};
// More than this many milliseconds between two of the drag's updates of
// the whole editor.
constexpr std::uint32_t kRefreshPeriodMs = 2;

// Before its first step a drag has no last position. Window coordinates are
// 16-bit, so this value is none of them; -1 would be, and a first message
// at -1 (just left of or above the window) would be taken for "not moved".
constexpr int kNoPosition = INT_MIN;
// The fine drag measures its first step from -1 all the same.
int start(int p) { return p == kNoPosition ? -1 : p; }

}  // namespace

Fader::Fader(myEffectVST* effect, MyEditor* editor, VstInt32 index, const gfx::Rect& strip)
    : fx(effect), editor(editor), strip(strip), vertical(strip.height() > strip.width()), index(index) {
    for (int i = 0; i < 5; ++i) knobs[i] = sharedBitmap(vertical ? kVerticalKnobs[i] : kHorizontalKnobs[i]);
    knobHeight = knobs[0]->height();
    knobWidth = knobs[0]->width();
    half = vertical ? knobHeight / 2 : knobWidth / 2;
    travel = vertical ? static_cast<float>(strip.height() - knobHeight) : static_cast<float>(strip.width() - knobWidth);
    scale = 1.0f / travel;
}

gfx::Rect Fader::knobFor(float v) const {
    gfx::Rect k;
    if (vertical) {
        k.left = strip.left + 1;
        k.right = k.left + knobWidth;
        k.top = static_cast<int>(static_cast<float>(strip.bottom - half) - v * travel - static_cast<float>(half));
        k.bottom = k.top + knobHeight;
    } else {
        k.top = strip.top + 1;
        k.bottom = k.top + knobHeight;
        k.left = static_cast<int>(static_cast<float>(strip.left + half) + v * travel - static_cast<float>(half));
        k.right = k.left + knobWidth;
    }
    return k;
}

// The guide line is drawn in XOR before the knob and the background go
// over it: drawn again at the next step it erases itself, and whatever it
// left inside the old or new knob is painted over by the knob or restored
// from the background in the same step.
void Fader::drawGuideLine(const gfx::Rect& k) {
    gfx::Surface& t = editor->target();
    if (lineStartX != -1)
        gfx::drawLine(t, lineStartX, lineStartY, lineEndX, lineEndY, gfx::colors::white, gfx::PenMode::xorPen);
    const int cx = (k.left + k.right) / 2;
    const int cy = (k.top + k.bottom) / 2;
    lineEndX = cx;
    lineEndY = cy;
    if (lineEndFlag) {
        lineStartX = cx;
        lineStartY = cy;
    } else {
        Point mouse;
        editor->getMouse(&mouse);
        lineStartX = mouse.x;
        lineStartY = mouse.y;
        gfx::drawLine(t, lineStartX, lineStartY, lineEndX, lineEndY, gfx::colors::white, gfx::PenMode::xorPen);
    }
    lineFlag = 0;
    lineEndFlag = 0;
}

void Fader::draw() {
    const float v = fx->getParameter(index);
    lastValue = v;
    dirty = 0;
    const gfx::Rect k = knobFor(v);

    // Only the part of the old knob that the new one leaves, along the axis.
    gfx::Rect uncovered;
    const gfx::Rect& old = previousKnob;
    if (old.bottom != 0) {
        if (vertical) {
            uncovered = k.top < old.top ? gfx::Rect{k.left, std::max(k.bottom, old.top), k.right, old.bottom}
                                        : gfx::Rect{k.left, old.top, k.right, std::min(k.top, old.bottom)};
        } else {
            uncovered = k.left < old.left ? gfx::Rect{std::max(k.right, old.left), k.top, old.right, k.bottom}
                                          : gfx::Rect{old.left, k.top, std::min(k.left, old.right), k.bottom};
        }
    }
    if (lineFlag) drawGuideLine(k);
    gfx::Surface& t = editor->target();
    drawBitmapInRect(t, k, *knobs[knob]);
    restoreBackground(t, uncovered, editor->background());
    previousKnob = k;
}

void Fader::drawIfChanged() {
    if (fx->getParameter(index) != lastValue || dirty) draw();
}

void Fader::setKnobState(VstInt32 on, VstInt32 colour) {
    if (!on) knob = 0;
    else if (colour >= 0 && colour <= 3) knob = colour + 1;
    dirty = 1;
    editor->postUpdate();
}

void Fader::getKnobState(VstInt32* on, VstInt32* colour) const {
    if (on) *on = knob == 0 ? 0 : 1;
    if (colour) *colour = knob == 0 ? 4 : knob - 1;
}

void Fader::track() {
    const EditGesture gesture(fx, index);
    if (editor->isOptionDown()) {
        fx->setParameterAutomated(index, fx->getParameterDefault(index));
        editor->redrawParameter(index);
        return;
    }
    if (editor->isShiftCodeDown() && fx->canSync(index)) {
        fx->toggleSync(index);
        if (fx->isSyncOn(index)) setKnobState(1, 1);
        else setKnobState(0, 1);
    }
    const bool fine = editor->isCommandDown();
    if (vertical) trackVertical(fine);
    else trackHorizontal(fine);
}

// Writes the value of a position unless the drag sits at an end it has
// already written; the whole editor follows at most every 2 ms.
void Fader::write(int position, int lo, int hi, std::uint32_t& lastRefresh) {
    // Pixels times the per-pixel scale, except that the far end of the
    // travel is exactly 1: steps x (1 / travel) can fall a bit short of it
    // (107 x (1 / 107) is 0.99999994), and a control that cannot reach its
    // parameter's top would never select the last of a set of choices.
    const int steps = vertical ? hi - position : position - lo;
    const float v = static_cast<float>(steps) == travel ? 1.0f : static_cast<float>(steps) * scale;
    fx->setParameterAutomated(index, v);
    editor->redrawParameter(index);
    const std::uint32_t now = editor->now();
    if (now - lastRefresh > kRefreshPeriodMs) {
        editor->update();
        lastRefresh = now;
    }
}

void Fader::trackVertical(bool fine) {
    Point mouse;
    editor->getMouse(&mouse);
    std::uint32_t lastRefresh = editor->now();
    const int lo = strip.top + half;
    const int hi = strip.bottom - half;
    const int c = (strip.left + strip.right) / 2;
    double f = mouse.y;
    int p = kNoPosition;
    while (editor->stillDown()) {
        editor->getMouse(&mouse);
        int y = mouse.y;
        double d = 0.0;
        if (fine) d = 10.0 * std::sqrt(static_cast<double>(y - start(p)) * (y - start(p)) + static_cast<double>(mouse.x - c) * (mouse.x - c));
        if (p != kNoPosition && y == p) {
            editor->idlePoll();
            continue;
        }
        y = clampVertical(y, lo, hi);
        if (fine) {
            const int w = 2 * half;
            f += (y - f) * w / std::max(d, static_cast<double>(w));
            y = clampVertical(static_cast<int>(f), lo, hi);
            lineFlag = 1;
        }
        if (atEnd && lo + 1 < y && y < hi) atEnd = 0;
        if (!atEnd) {
            write(y, lo, hi, lastRefresh);
            if (!fine && (y == lo + 1 || y == hi)) atEnd = 1;
        }
        p = y;
    }
    lineFlag = 1;
    lineEndFlag = 1;
    draw();
    // Erasing the guide line by drawing it again is exact only where
    // nothing was drawn over it since: the parameter's value display, drawn
    // after the knob at every step, keeps the inverted pixels of the line's
    // last erase. A fine drag therefore ends, as the horizontal one does,
    // with the whole editor drawn again.
    if (fine) editor->drawAll();
}

void Fader::trackHorizontal(bool fine) {
    Point mouse;
    editor->getMouse(&mouse);
    std::uint32_t lastRefresh = editor->now();
    const int lo = strip.left + half;
    const int hi = strip.right - half;
    const int c = (strip.top + strip.bottom) / 2;
    double f = mouse.x;
    int p = kNoPosition;
    while (editor->stillDown()) {
        editor->getMouse(&mouse);
        int x = mouse.x;
        double d = 0.0;
        if (fine) d = 10.0 * std::sqrt(static_cast<double>(mouse.y - c) * (mouse.y - c) + static_cast<double>(x - start(p)) * (x - start(p)));
        if (p != kNoPosition && x == p) {
            editor->idlePoll();
            continue;
        }
        x = clampHorizontal(x, lo, hi);
        if (fine) {
            const int w = 2 * half;
            f += (x - f) * w / std::max(d, static_cast<double>(w));
            x = clampHorizontal(static_cast<int>(f), lo, hi);
            lineFlag = 1;
        }
        if (atEnd && lo < x && x < hi - 1) atEnd = 0;
        if (!atEnd) {
            write(x, lo, hi, lastRefresh);
            if (!fine && (x == lo || x == hi - 1)) atEnd = 1;
        }
        p = x;
    }
    if (fine) {
        lineFlag = 1;
        lineEndFlag = 1;
        draw();
        editor->drawAll();
    }
}

}  // namespace ort::gui
