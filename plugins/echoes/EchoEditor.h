// The Echoes editor, one template for both builds: the tap view under the
// 2-D fader for the taps' center and width, over the 503 x 271 background.
#pragma once

#include "gui/LineViewEditor.h"
#include "plugins/echoes/EchoLayout.h"

namespace ort::echoes {

template <int Channels>
class Echoes;

template <int Channels>
class EchoEditor : public gui::LineViewEditor<Echoes<Channels>> {
public:
    explicit EchoEditor(Echoes<Channels>* effect)
        : gui::LineViewEditor<Echoes<Channels>>(effect, echoLayout(), &echoBackground(), "Echoes") {}
};

using EchoMonoEditor = EchoEditor<1>;
using EchoStereoEditor = EchoEditor<2>;

}  // namespace ort::echoes
