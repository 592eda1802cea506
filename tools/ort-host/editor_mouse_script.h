// The mouse scripts `ort-host editor --mouse` replays: one event per line,
//
//   down X Y [shift] [ctrl]   left button pressed at (X, Y), with the keys
//   move X Y                  pointer moved to (X, Y)
//   up X Y                    left button released at (X, Y)
//   wait MS                   MS milliseconds pass on the plug-in's clock
//   paint                     the window must be painted again
//
// in editor pixels from the top-left corner. Coordinates are whole numbers
// from -32768 to 65535 (a window system's 16 bits: 65535 is -1); MS from 0
// to 3600000. Blank lines and lines starting with '#' are skipped; words
// are separated by blanks or tabs.
#pragma once

#include <string>
#include <vector>

#include "platform/EditorChannel.h"

// `name` names the script in messages; throws ToolError at the first
// line that is not one of the forms above.
std::vector<OrtEditorEvent> parseMouseScript(const std::string& text, const std::string& name);

std::vector<OrtEditorEvent> readMouseScript(const std::string& path);
