// The Prism editor, one template for both builds: the filter view under
// the 2-D fader for the range's center and width, over the 504 x 272
// background.
#pragma once

#include "gui/LineViewEditor.h"
#include "plugins/prism/PrismLayout.h"

namespace ort::prism {

template <int Channels>
class Prism;

template <int Channels>
class PrismEditor : public gui::LineViewEditor<Prism<Channels>> {
public:
    explicit PrismEditor(Prism<Channels>* effect)
        : gui::LineViewEditor<Prism<Channels>>(effect, prismLayout(), &prismBackground(), windowClass()) {}

    static const char* windowClass() {
        if constexpr (Channels == 1) return "Prism";
        else return "PrismStereo";
    }
};

using PrismeEditor = PrismEditor<1>;
using PrismeStereoEditor = PrismEditor<2>;

}  // namespace ort::prism
