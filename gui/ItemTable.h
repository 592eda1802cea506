// A plug-in editor's layout: one rectangle per item number 1 to N, filled
// by the plug-in (each written in the Mac order top, left, bottom, right)
// and read back while the editor builds its controls.
#pragma once

#include <vector>

#include "gfx/Rect.h"

namespace ort::gui {

class ItemTable {
public:
    void set(int item, int top, int left, int bottom, int right);
    // The number of items: the highest item number set.
    int count() const { return static_cast<int>(rects.size()); }
    // False for an item number outside 1 to count(); `hidden` is always
    // false in this build, so every item is used.
    bool lookup(int item, gfx::Rect& rect, bool& hidden) const;

private:
    std::vector<gfx::Rect> rects;
};

}  // namespace ort::gui
