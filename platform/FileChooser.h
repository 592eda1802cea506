// The file dialog on Linux. X11 has no dialog of its own, so the desktop's
// chooser (zenity, else kdialog) runs as a child process and prints the
// chosen path on its standard output. The caller stays in control while it
// waits: it keeps its window painted between two looks at the pipe, and can
// end the chooser when the window goes away.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace ort::platform {

struct FileChooserProgram {
    enum class Kind { zenity, kdialog };
    Kind kind = Kind::zenity;
    std::string path;  // the executable as found in the search path
};

// zenity, else kdialog: the first executable regular file of that name in
// the directories of `searchPath` (a PATH value; null or empty finds none).
std::optional<FileChooserProgram> findFileChooser(const char* searchPath);

// The chooser's whole argument list, the program's path first. `suggestion`
// is the name proposed to the user (empty or the "*.ort" pattern proposes
// none); kdialog starts in `startDirectory`.
std::vector<std::string> fileChooserArguments(const FileChooserProgram& program, FileDialogMode mode,
                                              const std::string& suggestion, const std::string& startDirectory);

// How the caller waits. keepWaiting runs every few milliseconds and
// whenever wakeFd (when not -1) becomes readable; false ends the chooser.
struct FileChooserWait {
    std::function<bool()> keepWaiting;
    int wakeFd = -1;
};

enum class FileChooserOutcome { chosen, cancelled, aborted };

// Runs the chooser of `arguments` and waits for its answer: its standard
// output less one trailing newline, whatever its exit status. Nothing
// printed is a cancel; so is a chooser that cannot be started, or one that
// prints more than any path can hold. An abort ends the chooser and
// answers nothing.
FileChooserOutcome runFileChooser(const std::vector<std::string>& arguments, const FileChooserWait& wait,
                                  std::string& answer);

// The whole dialog for a window: `path` holds the suggested name on entry
// and the chosen path on success (a saved name without an extension gets
// ".ort"); false, with an empty path, when cancelled, aborted, or when the
// answer does not fit in `size` bytes. Without any chooser installed, one
// line on stderr says what to install.
bool chooseFileWithDesktopChooser(FileDialogMode mode, char* path, std::size_t size, const FileChooserWait& wait);

}  // namespace ort::platform
