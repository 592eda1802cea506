// A control's gesture on one or two parameters, as hosts record touch
// automation: audioMasterBeginEdit for each parameter when it starts,
// audioMasterEndEdit for each when it ends, the writes in between. Held for
// the whole of a drag, or around the single write of a click.
#pragma once

#include "core/myEffectVST.h"

namespace ort::gui {

class EditGesture {
public:
    static constexpr VstInt32 kNone = -1;

    EditGesture(myEffectVST* effect, VstInt32 first, VstInt32 second = kNone)
        : fx(effect), first(first), second(second) {
        if (!fx) return;
        fx->beginEdit(first);
        if (second != kNone) fx->beginEdit(second);
    }
    ~EditGesture() {
        if (!fx) return;
        fx->endEdit(first);
        if (second != kNone) fx->endEdit(second);
    }
    EditGesture(const EditGesture&) = delete;
    EditGesture& operator=(const EditGesture&) = delete;

private:
    myEffectVST* fx;
    VstInt32 first;
    VstInt32 second;
};

}  // namespace ort::gui
