// How the echo engine reads its taps over one sub-block of up to 64 frames.
// A tap whose time and fade hold for the whole sub-block and whose reads all
// lie in memory written before it is summed across the frames by a vector
// kernel; the switcher's moving taps and the taps too short for that (they
// read what the sub-block itself writes) are added frame by frame with the
// feedback. The switcher does not depend on the audio, so it runs over the
// whole sub-block before the sub-block is heard, noting its moves, and the
// moves are replayed frame by frame.
#pragma once

#include "plugins/echoes/EchoSizes.h"
#include "plugins/echoes/TapSwitcher.h"
#include "plugins/echoes/TapTables.h"

#include <array>

namespace ort::echoes {

// A tap added frame by frame: its lag behind the sample being written and
// its amplitude times its fade.
struct SerialTap {
    int lag;
    float coefficient;
};

// The taps of one sum: one side in the mono build, both sides in stereo.
struct TapGroup {
    // Read across the sub-block by the kernel.
    int longCount = 0;
    std::array<int, kMaxTaps> starts{};  // memory position read at the first frame
    std::array<float, kMaxTaps> longCoefficients{};
    // Read from memory frame by frame.
    int serialCount = 0;
    std::array<SerialTap, kMaxTaps> serial{};
    // Reading the sample just written: added last, straight from the
    // written value, to keep the feedback loop's path short.
    int zeroLagCount = 0;
    std::array<float, kMaxTaps> zeroLag{};
};

class SubBlockPlan {
public:
    static constexpr int kFrames = 64;

    // Steps the switcher over the sub-block's `frames` frames (1..kFrames)
    // and sorts the first tapCount taps into the groups (by parity into two
    // when `twoGroups`, else all into group 0); the sub-block's first write
    // goes to memory position firstWrite.
    void make(TapSwitcher& switcher, const TapFloats& amplitudes, int tapCount, int frames, int firstWrite,
              bool twoGroups);

    // The move at `frame` (if any) into its tap's entry, before the frame's
    // sums; frames in order, and those without a move may be left out.
    void replayMove(int frame, const TapFloats& amplitudes) {
        const Move& move = moves[replayed];
        if (move.frame != frame) return;
        ++replayed;
        SerialTap* entry = entries[move.tap];
        if (entry == nullptr) return;  // beyond the tap count: not heard
        entry->lag = move.time & kEchoMemoryMask;
        entry->coefficient = amplitudes[move.tap] * move.fade;
    }

    // The frame of the next move not yet replayed; kFrames when none is left.
    int nextMoveFrame() const { return moves[replayed].frame; }

    const TapGroup& group(int g) const { return groups[g]; }

private:
    // A tap the sub-block moves, with its fade and time before its first move.
    struct MovingTap {
        int tap;
        float fade;
        int time;
    };

    // A switcher step that moved a tap, with the tap's fade and time after
    // it.
    struct Move {
        int frame;
        int tap;
        float fade;
        int time;
    };

    // make()'s first and last steps: before the switcher's first step for
    // the sub-block, and after its last.
    void begin(const TapSwitcher& switcher);
    void finish(const TapFloats& amplitudes, const TapSwitcher& switcher, int tapCount, int frames, int firstWrite,
                bool twoGroups);
    void noteMoving(int tap, float fade, int time);

    std::array<TapGroup, 2> groups{};
    // In frame order, ended by one that no frame reaches.
    std::array<Move, kFrames + 1> moves{};
    int moveCount = 0;
    int replayed = 0;
    // Each frame moves at most one tap, and one more may be in motion.
    std::array<MovingTap, kFrames + 1> moving{};
    int movingCount = 0;
    std::array<bool, kMaxTaps> isMoving{};
    std::array<SerialTap*, kMaxTaps> entries{};  // of the moving taps only
};

}  // namespace ort::echoes
