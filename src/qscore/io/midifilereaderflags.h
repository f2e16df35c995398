#pragma once

#include <cstdint>

#include "common/musictypes.h"

namespace qs {

class IConfig;

// The switches of one MIDI file import and the staff positions at which it
// places lyric, marker and cue-point texts.
struct MidiFileReaderFlags {
    bool createStavePerTrack{true};
    bool changeClefIfBassInTrackName{true};
    bool changeClefIfMoreLowNotesThanHigh{false};
    bool deleteEmptyTracks{true};
    bool deleteEmptyStaves{true};
    std::int32_t defaultLyricPitch{25};
    std::int32_t defaultMarkerPitch{19};
    std::int32_t defaultCuePointPitch{13};

    // The MidiFile.* settings, each with its default when missing.
    [[nodiscard]] static MidiFileReaderFlags Read(const IConfig& config);
};

} // namespace qs
