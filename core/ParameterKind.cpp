/*
 * Converts between a parameter's normalised value and the text a user reads, all driven by one
 * ParameterKind's fields. formatParameter prints a value: a choice name, the zero text, or the
 * toUnit number through displayFormat. parseParameter reads text back: the zero prefix first, then
 * a choice name, then the leading number through fromUnit, clamped to 0..1. stepParameterText
 * nudges a value box's text by one step and writes it back in the kind's step format.
 */
#include "core/ParameterKind.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/Normalised.h"
#include "host/AudioEffect.h"

namespace ort {
namespace {

bool startsWith(const char* text, const char* prefix) {
    // A null prefix means the kind has none, so nothing matches it.
    return prefix && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The number at the start of a text, as "%f" reads it; 0 when there is none.
float leadingNumber(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // Text without digits, or "inf" and "nan", reads as 0 rather than a non-finite value.
    if (end == text || !std::isfinite(value)) return 0.0f;
    return static_cast<float>(value);
}

// The names of a choice kind.
int choiceCount(const ParameterKind& kind) {
    int count = 0;
    while (kind.choices[count]) ++count;
    return count;
}

// The choice a text starts with, leading blanks aside (a value box adds the
// label after it); the longest name wins. -1 when it names none.
int namedChoice(const ParameterKind& kind, const char* text) {
    while (*text == ' ') ++text;
    int found = -1;
    size_t longest = 0;
    for (int i = 0; kind.choices[i]; ++i) {
        const size_t length = std::strlen(kind.choices[i]);
        // Only a strictly longer match replaces the earlier one, so for names "off" and "offset"
        // the text "offset x" picks "offset".
        if (length > longest && std::strncmp(text, kind.choices[i], length) == 0) {
            found = i;
            longest = length;
        }
    }
    return found;
}

float choiceValue(int choice, int count) {
    // Spreads choices evenly, so choice 1 of 3 gives 0.5; a single choice gives 0 and avoids
    // dividing by zero.
    return count > 1 ? static_cast<float>(choice) / static_cast<float>(count - 1) : 0.0f;
}

}  // namespace

float identity(float v, const KindContext&) { return v; }
float percentOf(float v, const KindContext&) { return 100.0f * v; }
float fromPercent(float percent, const KindContext&) { return percent * 0.01f; }
float hundred(const KindContext&) { return 100.0f; }
float unlimited(const KindContext&) { return 1e9f; }

namespace {
const char* const kOffOn[] = {"off", "on", nullptr};
int offOnChoice(float v) { return v >= 0.5f ? 1 : 0; }
}  // namespace

const ParameterKind kOnOffKind{"%s", "", identity, identity, 0.0f, 0.0f, 0.0f, hundred, "%f", nullptr, nullptr,
                               nullptr, false, kOffOn, offOnChoice};

bool formatParameter(const ParameterKind& kind, float v, const KindContext& context, char* text, int maxLength) {
    if (!kind.displayFormat) return false;
    char buffer[64];
    if (kind.choices) {
        // choiceOf must return an index within the choices list.
        std::snprintf(buffer, sizeof buffer, "%s", kind.choices[kind.choiceOf(v)]);
    } else if (kind.zeroText && v == 0.0f) {
        std::snprintf(buffer, sizeof buffer, "%s", kind.zeroText);
    } else if (kind.integerSteps) {
        // Integer kinds pass an int because their format expects one, not a double.
        std::snprintf(buffer, sizeof buffer, kind.displayFormat, static_cast<int>(kind.toUnit(v, context)));
    } else {
        std::snprintf(buffer, sizeof buffer, kind.displayFormat, static_cast<double>(kind.toUnit(v, context)));
    }
    vstStringCopy(text, buffer, maxLength);
    return true;
}

float parseParameter(const ParameterKind& kind, const char* text, const KindContext& context) {
    if (!text) return 0.0f;
    // The zero prefix wins before any choice name or number is read.
    if (startsWith(text, kind.zeroPrefix)) return 0.0f;
    if (kind.choices) {
        const int choice = namedChoice(kind, text);
        // Text naming no choice falls through to the number path below.
        if (choice >= 0) return choiceValue(choice, choiceCount(kind));
    }
    // fromUnit does not clamp, so the result is kept within 0..1 here.
    return clampNormalised(kind.fromUnit(leadingNumber(text), context));
}

void stepParameterText(const ParameterKind& kind, char* text, int maxLength, int direction, bool coarse,
                       const KindContext& context) {
    if (!text) return;
    if (kind.choices) {
        const int count = choiceCount(kind);
        int choice = namedChoice(kind, text);
        // Text that names no choice is parsed to a value and mapped back to a choice.
        if (choice < 0) choice = kind.choiceOf(parseParameter(kind, text, context));
        choice += direction > 0 ? 1 : direction < 0 ? -1 : 0;
        // Steps stop at the first and last names instead of wrapping around.
        if (choice < 0) choice = 0;
        if (choice > count - 1) choice = count - 1;
        vstStringCopy(text, kind.choices[choice], maxLength);
        return;
    }
    // Text with the zero prefix steps from the lower limit instead of its own number.
    float unit = startsWith(text, kind.zeroPrefix) ? kind.minUnit : leadingNumber(text);
    unit += static_cast<float>(direction) * (coarse ? kind.coarseStep : kind.fineStep);
    const float maximum = kind.maxUnit(context);
    if (unit < kind.minUnit) unit = kind.minUnit;
    // The upper limit can depend on the display sample rate.
    if (unit > maximum) unit = maximum;
    char buffer[64];
    // At the lower limit the kind's floor text replaces the number, when it has one.
    if (kind.floorStepText && unit <= kind.minUnit)
        std::snprintf(buffer, sizeof buffer, "%s", kind.floorStepText);
    else if (kind.integerSteps)
        std::snprintf(buffer, sizeof buffer, kind.stepFormat, static_cast<int>(unit));
    else
        std::snprintf(buffer, sizeof buffer, kind.stepFormat, static_cast<double>(unit));
    vstStringCopy(text, buffer, maxLength);
}

}  // namespace ort
