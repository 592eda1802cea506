// The state process and save-preset give the plug-in before they work:
// --chunk, --program, --preset and --set, always in that order whatever
// order they were typed in. A bank chunk's program is thus chosen by
// --program, a preset file goes into the chosen program, and --set has the
// last word.
#pragma once

#include <optional>
#include <vector>

#include "effect.h"
#include "options.h"

class StartingState {
public:
    // Reads the files now, so a missing one is reported before any plug-in
    // is loaded.
    explicit StartingState(const Options& options);

    // After startEffect.
    void apply(Effect& effect);

private:
    const Options& options_;
    std::optional<std::vector<char>> chunk_;
};
