/*
 * Keeps item n's rectangle at index n−1 and reads it back with a bounds check.
 */
#include "gui/ItemTable.h"

namespace ort::gui {

void ItemTable::set(int item, int top, int left, int bottom, int right) {
    if (item < 1) return;
    // Setting item 5 in an empty table grows it to five, so items 1 to 4 hold default rectangles
    // that lookup still answers.
    if (item > count()) rects.resize(static_cast<std::size_t>(item));
    rects[static_cast<std::size_t>(item - 1)] = gfx::Rect{left, top, right, bottom};
}

bool ItemTable::lookup(int item, gfx::Rect& rect, bool& hidden) const {
    hidden = false;
    if (item < 1 || item > count()) return false;
    rect = rects[static_cast<std::size_t>(item - 1)];
    return true;
}

}  // namespace ort::gui
