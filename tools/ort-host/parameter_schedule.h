// The --set-at changes of a render, delivered as a sequencer delivers
// automation: between two process calls, each on the frame nearest its time
// (the block holding that frame is split there), several on one frame in
// the order they were given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "effect.h"
#include "options.h"

class ParameterSchedule {
public:
    // Places every change on its frame. A change that could never apply (at
    // or after `totalFrames`) is refused here, before any plug-in is loaded:
    // quietly dropping it would hide a mistyped time.
    ParameterSchedule(const std::vector<TimedSetting>& settings, int sampleRate, std::int64_t totalFrames);

    // Finds each parameter by name or index; all are found before the
    // render starts, so a bad name fails before any audio is made.
    void resolve(Effect& effect);

    // The frame of the next change not yet applied; none: totalFrames.
    std::int64_t nextFrame() const;

    // Applies the changes due at `frame` through setParameter.
    void applyDue(Effect& effect, std::int64_t frame);

private:
    struct Change {
        std::int64_t frame;
        std::string key;
        float value;
        int index;
    };

    std::vector<Change> changes_;  // in frame order, ties as given
    std::size_t next_ = 0;
    std::int64_t totalFrames_;
};
