// Where the Transit editors' controls sit, as data: one row per item with
// its rectangle, the kind of control and the parameter it shows. The
// editor builds its controls from these rows and the background is painted
// from the same rows, so a label can never drift away from its control.
#pragma once

#include "gfx/Icon.h"
#include "gfx/Surface.h"
#include "gui/ItemTable.h"
#include "plugins/transit/TransitRecords.h"

namespace ort::transit {

enum class ItemRole { fader, display, presetGrid, presetChain, trajectory, toggle, save, load, about };

struct EditorItem {
    int item;
    ItemRole role;
    VstInt32 parameter;  // -1 where the item shows none
    gfx::Rect rect;      // left, top, right, bottom
};

struct EditorItems {
    const EditorItem* first;
    const EditorItem* last;
    const EditorItem* begin() const { return first; }
    const EditorItem* end() const { return last; }
};

constexpr int kTransitEditorWidth = 510;
template <int Channels>
constexpr int kTransitEditorHeight = Channels == 2 ? 272 : 271;

// Marker icons of the trajectory control: the left (or only) source and the
// right source, 8 x 8.
constexpr int kFirstMarkerIcon = 135;
constexpr int kSecondMarkerIcon = 136;
constexpr int kMarkerSize = 8;

template <int Channels>
EditorItems transitItems();

// The first row of `role` showing `parameter` (any parameter when -1);
// null when there is none.
template <int Channels>
const EditorItem* findItem(ItemRole role, VstInt32 parameter = -1);

// Fills the table (item 1 names nothing) and answers the number of items.
template <int Channels>
int fillTransitItems(gui::ItemTable& table);

// Bitmap 115 of the build, painted at first use.
template <int Channels>
const gfx::Bitmap* transitBackground();
template <int Channels>
gfx::Bitmap paintTransitBackground();

// Icon 135 or 136, painted at first use; null for any other number.
const gfx::Icon* transitMarker(int id);
gfx::Icon paintMarker(int id);

}  // namespace ort::transit
