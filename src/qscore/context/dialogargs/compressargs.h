#pragma once

#include <cstdint>

namespace qs::data {

inline constexpr int kCompressDialogId = 4011;

// The Compress/Expand dialog's record: how far starts, lengths and pitches
// are scaled, in percent, measured from the first selected note.
struct CompressArgs {
    std::int32_t beatPercent{100};
    std::int32_t pitchPercent{100};
    bool adjustStartBeat{true};
    bool adjustLength{true};
    bool adjustPitch{true};
};

} // namespace qs::data
