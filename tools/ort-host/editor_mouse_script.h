// The mouse scripts `ort-host editor --mouse` replays: one step per line,
//
//   down X Y [shift] [ctrl]   left button pressed at (X, Y), with the keys
//   move X Y                  pointer moved to (X, Y)
//   up X Y                    left button released at (X, Y)
//   wait MS                   MS milliseconds pass on the plug-in's clock
//   paint                     the window must be painted again
//   answer PATH               the next file dialog chooses PATH: the rest of
//                             the line after the one blank behind "answer"
//   cancel                    the next file dialog is cancelled
//   process MS                MS milliseconds of audio run through the plug-in
//
// in editor pixels from the top-left corner. Coordinates are whole numbers
// from -32768 to 65535 (a window system's 16 bits: 65535 is -1); a wait's
// MS from 0 to 3600000, a process's from 0 to 600000. Blank lines and lines
// starting with '#' are skipped; words are separated by blanks or tabs, and
// a carriage return ending a line is no part of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/EditorChannel.h"

struct ScriptStep {
    enum class Kind { event, answer, process };
    Kind kind = Kind::event;
    OrtEditorEvent event{0, 0, 0, 0};  // event: what the editor is sent
    std::optional<std::string> path;   // answer: the file, none for cancel
    long milliseconds = 0;             // process
};

// `name` names the script in messages; throws ToolError at the first
// line that is not one of the forms above.
std::vector<ScriptStep> parseMouseScript(const std::string& text, const std::string& name);

std::vector<ScriptStep> readMouseScript(const std::string& path);
