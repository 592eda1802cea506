/*
 * Serves the shared bitmaps and cursor icons by resource number. Each table is a function-local
 * static, so its pictures are painted on the first lookup and kept for the life of the program.
 * C++ runs that initialisation only once, even if the first calls come from several threads at
 * once. Returned pointers point into these tables. Numbers outside the tables give null.
 */
#include "resources/SharedArt.h"

#include <array>

#include "resources/ArtPainters.h"

namespace ort::resources {
namespace {

struct BitmapEntry {
    int id;
    gfx::Bitmap bitmap;
};

// Painted once, at first use, and never changed: the same pictures in
// every library and every instance.
const std::array<BitmapEntry, 15>& bitmaps() {
    // All fifteen pictures are painted together on the first call, even if only one is asked for.
    static const std::array<BitmapEntry, 15> table = {{
        {kAboutPicture, paintAboutPicture()},
        {kVerticalKnob, paintKnob(true, -1)},
        {kVerticalKnobLit0, paintKnob(true, 0)},
        {kVerticalKnobLit1, paintKnob(true, 1)},
        {kVerticalKnobLit2, paintKnob(true, 2)},
        {kVerticalKnobLit3, paintKnob(true, 3)},
        {kHorizontalKnob, paintKnob(false, -1)},
        {kHorizontalKnobLit0, paintKnob(false, 0)},
        {kHorizontalKnobLit1, paintKnob(false, 1)},
        {kHorizontalKnobLit2, paintKnob(false, 2)},
        {kHorizontalKnobLit3, paintKnob(false, 3)},
        {kButtonPressed, paintButton(true)},
        {kButtonReleased, paintButton(false)},
        {kSlotPressed, paintPressedSlot()},
        {kPresetTitle, paintPresetTitle()},
    }};
    return table;
}

// Cursor icons 125 to 134 by their axis states (x, y); 128 is the
// tempo-sync ball.
struct CursorEntry {
    int xState;
    int yState;
    bool synced;
};
// The array is sized from the icon range, 10 entries. Entry order matches the numbers, so number
// 130 is index 5, states (2, 2).
constexpr CursorEntry kCursors[kLastCursorIcon - kFirstCursorIcon + 1] = {
    {-1, -1, false},  // 125
    {2, -1, false},   // 126
    {0, -1, false},   // 127
    {-1, -1, true},   // 128
    {-1, 2, false},   // 129
    {2, 2, false},    // 130
    {0, 2, false},    // 131
    {-1, 0, false},   // 132
    {2, 0, false},    // 133
    {0, 0, false},    // 134
};

const std::array<gfx::Icon, 10>& cursors() {
    // The lambda runs once and fills all ten icons in kCursors order.
    static const std::array<gfx::Icon, 10> table = [] {
        std::array<gfx::Icon, 10> icons;
        for (int i = 0; i < 10; ++i) icons[i] = paintCursor(kCursors[i].xState, kCursors[i].yState, kCursors[i].synced);
        return icons;
    }();
    return table;
}

}  // namespace

// A linear search that returns the first matching id. kBackground has no entry, so it returns
// null.
const gfx::Bitmap* sharedBitmap(int id) {
    for (const BitmapEntry& entry : bitmaps())
        if (entry.id == id) return &entry.bitmap;
    return nullptr;
}

const gfx::Icon* sharedIcon(int id) {
    // Both ends of the range are checked, so 124 and 135 give null before any icon is painted.
    if (id < kFirstCursorIcon || id > kLastCursorIcon) return nullptr;
    return &cursors()[static_cast<std::size_t>(id - kFirstCursorIcon)];
}

}  // namespace ort::resources
