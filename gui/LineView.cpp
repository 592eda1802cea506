/*
 * Keeps its own copy of the background under the box. Each draw resets a work surface from that
 * copy and draws one vertical line per table entry in box-local coordinates. It then copies the
 * result into the editor's target at the box's place.
 */
#include "gui/LineView.h"

#include <algorithm>
#include <cmath>

#include "gfx/Blit.h"
#include "gfx/Line.h"
#include "gui/MyEditor.h"

namespace ort::gui {

LineView::LineView(MyEditor* editor, const gfx::Surface& background, const gfx::Rect& rect)
    : editor(editor),
      area(rect),
      clean(static_cast<int>(rect.width()), static_cast<int>(rect.height())),
      work(clean.width(), clean.height()) {
    gfx::copyRect(clean, 0, 0, clean.width(), clean.height(), background, rect.left, rect.top);
}

int LineView::columnFor(float position) const {
    const float width = static_cast<float>(area.width());
    // A place of exactly 1 (or a stray value) would land on the column
    // right of the box, which belongs to the control beside it.
    const float x = std::isfinite(position) ? std::clamp(width * position, 0.0f, width) : 0.0f;
    // In a box 100 wide, position 1 gives x = 100, which the min turns into 99, the box's last
    // column. A box of width 0 answers area.left.
    return area.left + std::min(static_cast<int>(std::lround(x)), std::max(static_cast<int>(area.width()) - 1, 0));
}

int LineView::topFor(float height) const {
    const float h = static_cast<float>(area.height());
    const float rise = std::isfinite(height) ? std::clamp(h * height, 0.0f, h) : 0.0f;
    // Height 0.5 in a box 40 high whose bottom is 140 gives row 120; a fraction is cut toward
    // zero.
    return static_cast<int>(static_cast<float>(area.bottom) - rise);
}

void LineView::draw(const DisplayLines& lines) {
    work = clean;
    // A count past kCapacity is cut, so the loop never reads beyond the table.
    const int count = std::clamp(lines.count, 0, DisplayLines::kCapacity);
    for (int i = 0; i < count; ++i) {
        const int x = columnFor(lines.position[i]) - area.left;
        const int top = topFor(lines.height[i]) - area.top;
        // Each line runs from the work surface's bottom row up to its top row.
        gfx::drawLine(work, x, work.height() - 1, x, top, kPenColour);
    }
    gfx::copyRect(editor->target(), area.left, area.top, work.width(), work.height(), work, 0, 0);
}

}  // namespace ort::gui
