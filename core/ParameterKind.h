// Parameters as data: a kind says how a normalised value becomes the number
// a user reads (milliseconds, percent, decibels, semitones, counts...), how
// that number is printed, how a typed or stored text turns back into a
// value, and how the editor's value boxes step the number. Each effect
// declares its kinds once and its parameters in one table.
#pragma once

namespace ort {

// What a conversion may depend on besides the value.
struct KindContext {
    float displaySampleRate = 44100.0f;
};

struct ParameterKind {
    typedef float (*Convert)(float, const KindContext&);
    typedef float (*Limit)(const KindContext&);

    const char* displayFormat;  // printf of the unit value; null: the display writes nothing
    const char* label;
    Convert toUnit;             // normalised value -> unit value
    Convert fromUnit;           // unit value -> normalised value (clamped by the caller)
    // Text steps of the editor's value boxes.
    float fineStep;
    float coarseStep;
    float minUnit;
    Limit maxUnit;              // the limit may depend on the context (the display rate)
    const char* stepFormat;     // how a stepped number is written back
    // Exceptions some kinds carry.
    const char* zeroText = nullptr;      // the display at exactly v = 0 ("-96")
    const char* zeroPrefix = nullptr;    // a text starting so parses as 0 ("-9")
    const char* floorStepText = nullptr; // written back at the lower limit ("-96 dB")
    bool integerSteps = false;           // the stepped number is a whole count
    // Switches and modes: the display is one of these names, listed in
    // step order and ended by a null entry. A text starting with a name
    // reads as that name's place spread over 0..1 (first 0, last 1); any
    // other text goes through fromUnit. A step moves to the next name.
    const char* const* choices = nullptr;
    int (*choiceOf)(float v) = nullptr;
};

// One row of an effect's parameter table.
struct ParameterRow {
    const char* name;           // null: the name query writes nothing
    const ParameterKind* kind;  // null: nothing a user reads (triggers, switches the host never shows)
    const char* defaultText;    // the reset default, read through the kind; null: 0.0
};

// "off" below 0.5, "on" from 0.5: the "load speed" switch every effect has.
extern const ParameterKind kOnOffKind;

// The display text of v: false when the kind writes nothing (the caller's
// buffer stays as it was).
bool formatParameter(const ParameterKind& kind, float v, const KindContext& context, char* text, int maxLength);

// A text (typed, or stored as the initial value of a preset) to a value
// within 0..1: the number at the start of the text through the inverse of
// the display mapping; a text without a number reads as 0 of the unit.
float parseParameter(const ParameterKind& kind, const char* text, const KindContext& context);

// One step of a value box: the number at the start of the text moves by the
// fine or coarse step in `direction` (+1 or -1), stays within the kind's
// limits and is written back.
void stepParameterText(const ParameterKind& kind, char* text, int maxLength, int direction, bool coarse,
                       const KindContext& context);

// Conversions used by several kinds.
float identity(float v, const KindContext&);
float percentOf(float v, const KindContext&);
float fromPercent(float percent, const KindContext&);
float hundred(const KindContext&);
float unlimited(const KindContext&);

}  // namespace ort
