// The records the editor's opcodes of the project's private dispatcher
// channel pass (the opcodes themselves are named in host/vst2.h). Each
// opcode answers 0 to anything it cannot use.
//
// ortOpEditorEvent and ortOpEditorFileAnswer queue in one line, in the order
// they are sent, for the next effEditIdle: a file dialog takes the oldest
// answer sent before the event that opened it, and one opened with no
// answer waiting is cancelled.
#pragma once

#include <cstdint>

#include "host/vst2.h"

enum : VstInt32 {
    ortOpEditorFirst = ortOpEditorHeadless,
    ortOpEditorLast = ortOpEditorFileAnswer,
};
static_assert(VstInt32{ortOpEditorFirst} > VstInt32{ortOpMorphPosition} &&
                  VstInt32{ortOpEditorLast} <= VstInt32{ortOpLastPrivate},
              "editor opcodes sit inside the private block");

enum OrtEditorEventKind : VstInt32 {
    ortEditorPress = 1,    // left button down at (x, y) with modifiers
    ortEditorMove = 2,     // pointer at (x, y)
    ortEditorRelease = 3,  // left button up at (x, y)
    ortEditorWait = 4,     // x milliseconds pass (a manual clock moves on)
    ortEditorPaint = 5,    // the window must be painted again
};

enum OrtEditorModifier : VstInt32 {
    ortEditorShift = 1,
    ortEditorControl = 2,
};

struct OrtEditorEvent {
    VstInt32 kind;
    VstInt32 x;
    VstInt32 y;
    VstInt32 modifiers;
};

struct OrtEditorPixels {
    VstInt32 width;     // out
    VstInt32 height;    // out
    VstInt32 capacity;  // in: how many pixels `pixels` holds
    uint32_t* pixels;   // in
};
