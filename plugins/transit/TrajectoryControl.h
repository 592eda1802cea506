// The middle of the Transit editor: the 2-D fader whose cursor is the
// orbit centre (X pos, Y pos), with a marker on top for each moving source.
// The cursor is the toolkit's; this control only adds the markers, which
// follow the positions the editor hands it after each audio block, and
// redraws when a marker or the cursor moved. A marker off the plane is
// placed off the control and drawn clipped.
#pragma once

#include <array>
#include <cstdint>

#include "gui/MyFader2D.h"
#include "plugins/transit/PlanePoint.h"
#include "plugins/transit/TransitEditorLayout.h"

namespace ort::transit {

template <int Sources>
class TrajectoryControl : public gui::MyFader2D {
    static_assert(Sources == 1 || Sources == 2, "one source or two");

public:
    using Positions = std::array<EditorSquarePoint, Sources>;
    // Where a marker sits before the first positions arrive: off the
    // control, and unlike anything it was drawn at.
    static constexpr int kUnplaced = -1000;

    TrajectoryControl(myEffectVST* effect, gui::MyEditor* editor, VstInt32 xParameter, VstInt32 yParameter,
                      const gfx::Rect& rect);

    void draw() override;
    void drawIfChanged() override;
    // Unit-square positions (u to the right, w downward), one per source.
    virtual void setSourcePositions(const Positions& sources, float delayChange);
    virtual void requestFullRedraw() { fullRedraw = 1; }

    static constexpr int markers() { return Sources; }
    int markerIcon(int marker) const { return marker == 0 ? kFirstMarkerIcon : kSecondMarkerIcon; }
    // Relative to the control's top-left corner: the marker icon's corner.
    int markerX(int marker) const { return placed[marker].x; }
    int markerY(int marker) const { return placed[marker].y; }
    float lastDelayChange() const { return delayChange; }

private:
    struct Pixel {
        int x;
        int y;
        bool operator!=(const Pixel& other) const { return x != other.x || y != other.y; }
    };

    bool markersMoved() const;

    std::array<Pixel, Sources> placed;
    std::array<Pixel, Sources> drawn;
    float delayChange = 0.0f;
    std::int16_t fullRedraw = 0;
};

using MyFader2DTr = TrajectoryControl<1>;
using MyFader2DTrS = TrajectoryControl<2>;

extern template class TrajectoryControl<1>;
extern template class TrajectoryControl<2>;

}  // namespace ort::transit
