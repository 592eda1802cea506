// A box that shows a table of vertical lines over its part of the editor's
// background: each line rises from the box's bottom row at its place
// across the box, as high as its fraction of the box's height. Every draw
// starts again from a copy of the background, so lines that moved leave
// nothing behind. It takes no clicks.
#pragma once

#include "core/DisplayLines.h"
#include "gfx/Color.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gui {

class MyEditor;

class LineView {
public:
    static constexpr gfx::Color kPenColour = gfx::Color::fromColorRef(0xCFEDFF);

    // `background` is the editor's background, in editor coordinates.
    LineView(MyEditor* editor, const gfx::Surface& background, const gfx::Rect& rect);

    // Restores the background, draws the table's lines, shows the result.
    void draw(const DisplayLines& lines);

    const gfx::Rect& rect() const { return area; }
    // Where a line goes, in editor pixels: its column (nearest to its
    // place, kept inside the box) and the row its top stops short of,
    // never above the box's top row.
    int columnFor(float position) const;
    int topFor(float height) const;

private:
    MyEditor* editor;
    gfx::Rect area;
    gfx::Surface clean;
    gfx::Surface work;
};

}  // namespace ort::gui
