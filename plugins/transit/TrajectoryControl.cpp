#include "plugins/transit/TrajectoryControl.h"

#include "gfx/Blit.h"
#include "gui/MyEditor.h"

namespace ort::transit {
namespace {

// Far enough off the control that nothing of a marker shows, and near
// enough that the pixel fits an int: a wild source (or a value that is not
// a number) is simply not seen.
constexpr float kFarOff = 10000.0f;

int pixelOf(int extent, float unit) {
    const float position = static_cast<float>(extent) * unit;
    if (!(position > -kFarOff)) return -static_cast<int>(kFarOff);
    if (position > kFarOff) return static_cast<int>(kFarOff);
    return static_cast<int>(position);
}

}  // namespace

template <int Sources>
TrajectoryControl<Sources>::TrajectoryControl(myEffectVST* effect, gui::MyEditor* editor, VstInt32 xParameter,
                                              VstInt32 yParameter, const gfx::Rect& rect)
    : MyFader2D(effect, editor, xParameter, yParameter, rect) {
    placed.fill({kUnplaced, kUnplaced});
    drawn.fill({0, 0});
}

template <int Sources>
void TrajectoryControl<Sources>::setSourcePositions(const Positions& sources, float change) {
    for (int s = 0; s < Sources; ++s)
        placed[s] = {pixelOf(local.right, sources[s].u), pixelOf(local.bottom, sources[s].w)};
    delayChange = change;
}

template <int Sources>
bool TrajectoryControl<Sources>::markersMoved() const {
    for (int s = 0; s < Sources; ++s)
        if (placed[s] != drawn[s]) return true;
    return false;
}

template <int Sources>
void TrajectoryControl<Sources>::drawIfChanged() {
    if (fullRedraw || markersMoved()) draw();
    else MyFader2D::drawIfChanged();
}

// The toolkit's picture (background, guide line, cursor) is put together in
// the off-screen copy; the markers go over it there, and the whole is
// copied to the window once more. Nothing is shown in between: the window
// is presented only at the next poll or idle.
template <int Sources>
void TrajectoryControl<Sources>::draw() {
    fullRedraw = 0;
    MyFader2D::draw();
    for (int s = 0; s < Sources; ++s)
        if (const gfx::Icon* icon = transitMarker(markerIcon(s))) gfx::drawIcon(work, placed[s].x, placed[s].y, *icon);
    gfx::copyRect(editor->target(), screen.left, screen.top, local.right, local.bottom, work, 0, 0);
    drawn = placed;
}

template class TrajectoryControl<1>;
template class TrajectoryControl<2>;

}  // namespace ort::transit
