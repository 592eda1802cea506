// `ort-host editor LIB OUT.png [--set NAME|INDEX=VALUE]... [--program N]
//                  [--mouse SCRIPT] [--overwrite]`
//
// Opens the plug-in's editor on the headless backend, through the VST 2
// dispatcher as a sequencer would (effEditGetRect, effEditOpen,
// effEditIdle, effEditClose), with the plug-in's clock standing at 0 from
// before effOpen and moved only by the script's waits and the audio of its
// `process` lines (editor_audio.h); replays the mouse script
// (editor_mouse_script.h); writes what the window shows to OUT.png; and
// prints, one line each,
//
//   editor: 240x150
//   parameter 3: name "level" value 0.75 display "75" label "%"
//
// with the values after the script (as %.9g, so a drag can be checked
// exactly). Its arguments are read here rather than with the other
// commands' options, which it shares only --set, --program and --overwrite
// with.
#pragma once

// argv[1] is "editor". Returns the exit status; throws ToolError.
int runEditor(int argc, const char* const* argv);
