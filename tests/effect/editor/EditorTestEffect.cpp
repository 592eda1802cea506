/*
 * Gives the bank test effect its own unique ID and effect name, and attaches a TestEditor created
 * through gui::createEditor.
 */
#include "tests/effect/editor/EditorTestEffect.h"

#include "gui/EditorFactory.h"
#include "gui/MyEditor.h"
#include "tests/effect/editor/TestEditor.h"

namespace ort::test {

EditorTestEffect::EditorTestEffect(audioMasterCallback host) : BankTestEffect<1>(host) {
    setUniqueID(kUniqueId);
    editor = gui::createEditor<TestEditor>(this);
}

bool EditorTestEffect::getEffectName(char* text) {
    vstStringCopy(text, "EditorTest", kVstMaxEffectNameLen);
    return true;
}

}  // namespace ort::test
