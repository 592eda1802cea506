/*
 * Steps the speed parameter by a tenth of a second or a whole second, or moves a
 * tempo-synchronised speed to its next note value, and writes the result through the host's
 * automation path.
 */
#include "gui/SpeedStep.h"

#include <cstdio>
#include <cstdlib>

#include "core/Normalised.h"
#include "gui/ModifierCode.h"
#include "gui/MyEditor.h"

namespace ort::gui {
namespace {

// A normalised value of 1 stands for this many seconds.
constexpr float kLongestSeconds = 30.0f;

}  // namespace

float steppedSpeed(const char* shownText, int direction, bool coarse) {
    float seconds = 0.0f;
    if (shownText) {
        char* end = nullptr;
        const double read = std::strtod(shownText, &end);
        // The read == read test rejects NaN, and text with no leading number leaves seconds at 0.
        if (end != shownText && read == read) seconds = static_cast<float>(read);
    }
    seconds += static_cast<float>(direction) * (coarse ? 1.0f : 0.1f);
    // The negated test also catches NaN, so any result that is not positive becomes 0.
    if (!(seconds > 0.0f)) seconds = 0.0f;
    if (seconds > kLongestSeconds) seconds = kLongestSeconds;
    char text[32];
    std::snprintf(text, sizeof text, "%3.1f s", static_cast<double>(seconds));
    // Reparsing the formatted text snaps the sum to what the display shows: 2.5 + 0.1 gives a
    // float near 2.6, which prints as "2.6 s" and reads back as 2.6, so the value is 2.6 / 30.
    const float shown = static_cast<float>(std::strtod(text, nullptr));
    return clampNormalised(shown / kLongestSeconds);
}

void stepSpeedParameter(MyEditor& editor, VstInt32 index, int direction) {
    myEffectVST* fx = editor.effectObject();
    if (fx->isSyncOn(index)) {
        if (direction > 0) fx->syncLonger(index);
        else fx->syncShorter(index);
        editor.redrawParameter(index);
        return;
    }
    char text[64] = {};
    editor.parameterText(index, text);
    // Forces termination, whatever parameterText wrote.
    text[sizeof text - 1] = '\0';
    const float value = steppedSpeed(text, direction, editor.library().modifierCode == kCommandCode);
    fx->setParameterAutomated(index, value);
    editor.redrawParameter(index);
}

}  // namespace ort::gui
