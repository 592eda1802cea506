// The bank test effect with an editor: one control of each kind on its
// parameters (speedint, level, time, tone, load speed), so that tests and
// ort-host drive the editor toolkit through the VST 2 dispatcher as a host
// does. Built as a real plug-in library.
#pragma once

#include "tests/effect/BankTestEffect.h"

namespace ort::test {

class EditorTestEffect : public BankTestEffect<1> {
public:
    using Param = BankTestLayout<1>::Param;
    static constexpr VstInt32 kUniqueId = vstFourCC('O', 't', 'E', '1');

    explicit EditorTestEffect(audioMasterCallback host);

    bool getEffectName(char* text) override;

    // The bank's operations the editor forwards to.
    void presetSlot(VstInt32 slot, VstInt32 mode) { presetCommand(slot, mode); }
};

}  // namespace ort::test
