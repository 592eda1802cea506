// The black box that shows the incoming sound: one vertical line per pixel
// column, symmetric about the box's middle, from a buffer of one value per
// column that the effect fills (1.0 spans the full height). Live, it
// scrolls left by the columns that arrived; with a captured sound it stands
// still and shows the begin/end segment as an inverted band. It takes no
// clicks.
#pragma once

#include <cstdint>
#include <vector>

#include "core/myEffectVST.h"
#include "gfx/Color.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gui {
class MyEditor;
}

namespace ort::stasis {

class SoundView {
public:
    static constexpr gfx::Color kPenColour = gfx::Color::fromColorRef(0xF8EECD);

    // `background` is the editor's background, in editor coordinates.
    SoundView(myEffectVST* effect, gui::MyEditor* editor, const gfx::Surface& background, VstInt32 beginParameter,
              VstInt32 endParameter, const gfx::Rect& rect);

    // For drawAll, just after the background was copied: the whole captured
    // sound with its band, or nothing at all while live.
    void draw();
    // 0 redraws every column from the buffer; n > 0 scrolls the view left by
    // n columns and draws the n newest at the right edge.
    void drawColumns(int count);
    // The begin/end band; unless forced, only when begin or end moved.
    void drawSelection(bool forced);
    // Inverts the band drawn last away again.
    void removeSelection();

    float* buffer() { return samples.data(); }
    int length() const { return static_cast<int>(samples.size()); }
    bool hasSound() const { return soundFlag != 0; }
    void setHasSound(bool on) { soundFlag = on ? 1 : 0; }
    const gfx::Rect& rect() const { return area; }
    // The columns a band from `begin` to `end` covers, always at least one,
    // never outside the view.
    gfx::Rect bandFor(float begin, float end) const;

private:
    // Column value `s` at pixel column `x` of the work surface.
    void drawColumn(int x, float s);

    myEffectVST* fx;
    gui::MyEditor* editor;
    gfx::Rect area;
    float viewHeight;
    float viewWidth;
    float begin = 0.0f;
    float end = 0.0f;
    float drawnBegin = 0.0f;
    float drawnEnd = 0.0f;
    VstInt32 beginParameter;
    VstInt32 endParameter;
    std::vector<float> samples;
    std::int16_t soundFlag = 0;
    // Whether a band is inverted on the window now: removing one that was
    // never drawn would invert the sound itself.
    bool bandShown = false;
    gfx::Surface clean;  // the background under the view, scrolled along
    gfx::Surface work;   // where the lines are drawn before they are shown
};

}  // namespace ort::stasis
