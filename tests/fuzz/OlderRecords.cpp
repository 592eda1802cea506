/*
 * Builds an older-layout program record from a current one, for the libraries that have such a
 * layout. The current record must be exactly sizeof(Program). The older record is zero-filled. It
 * gets the first headBytes of the head, then the first presetBytes of each of the kPresetCount
 * presets packed one after another, so preset i lands at headBytes + i * presetBytes. The name
 * goes last, clamped to the space that remains.
 */
#include "tests/fuzz/OlderRecords.h"

#include <algorithm>
#include <cstring>

#include "plugins/stasis/StasisRecords.h"
#include "plugins/transit/TransitRecords.h"

namespace ort::fuzz {
namespace {

// The older record holds the current head's first bytes, then each
// preset's first bytes, and ends with the name.
template <class Layout>
Bytes older(const Bytes& current) {
    using Program = typename Layout::Program;
    constexpr OlderProgramLayout layout = Layout::kOlder;
    // Returns an empty result when the layout has no older form (a recordSize of 0) or the input
    // is not a current program record.
    if (layout.recordSize == 0 || current.size() != sizeof(Program)) return {};
    Bytes record(layout.recordSize, 0);
    std::memcpy(record.data(), current.data(), layout.headBytes);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPresetCount); ++i)
        std::memcpy(&record[layout.headBytes + i * layout.presetBytes],
                    &current[offsetof(Program, presets) + i * sizeof(typename Layout::Preset)], layout.presetBytes);
    const std::size_t tail = layout.headBytes + kPresetCount * layout.presetBytes;
    std::memcpy(&record[tail], &current[offsetof(Program, name)], std::min<std::size_t>(kNameLength, layout.recordSize - tail));
    return record;
}

}  // namespace

Bytes olderRecord(const std::string& library, const Bytes& current) {
    // Matches whole file names only. The Stereo names take layout 2, the others layout 1, and any
    // other name gives an empty result.
    if (library == "Stasis") return older<stasis::StasisLayout<1>>(current);
    if (library == "StasisStereo") return older<stasis::StasisLayout<2>>(current);
    if (library == "Transit") return older<transit::TransitLayout<1>>(current);
    if (library == "TransitStereo") return older<transit::TransitLayout<2>>(current);
    return {};
}

}  // namespace ort::fuzz
