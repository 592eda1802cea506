// The background of an editor laid out like the line-view editors: a dark
// panel with fader grooves, recessed boxes for value displays and views, a
// gridded 2-D fader, labels beside the fader rows and around the preset
// column, and the product's name in large letters at the bottom left.
// Everything comes from the editor's own item rectangles.
#pragma once

#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::resources {

struct PanelLabel {
    gfx::Rect rows;    // the label is centred on these rows
    const char* text;  // starts at the label column, or ends left of `rows`
};

struct PanelArtwork {
    static constexpr int kMaxItems = 16;

    int width = 0;
    int height = 0;
    gfx::Rect grooves[kMaxItems] = {};  // fader strips
    int grooveCount = 0;
    gfx::Rect boxes[kMaxItems] = {};  // value displays and views
    int boxCount = 0;
    gfx::Rect pad;
    PanelLabel padLabel{};  // centred in its rows, over the pad's grid
    // Labels that start at the label column, left of the faders.
    PanelLabel rowLabels[kMaxItems] = {};
    int rowLabelCount = 0;
    int labelColumn = 236;
    // Labels that end just left of their box.
    PanelLabel boxLabels[2] = {};
    gfx::Rect speedDisplay, loadToggle, chain, slider, about;
    const char* name = "";
    const char* subtitle = "";
};

gfx::Bitmap paintPanel(const PanelArtwork& art);

}  // namespace ort::resources
