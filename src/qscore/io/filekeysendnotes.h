#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <set>

#include "common/musictypes.h"
#include "qscore/io/baseendnote.h"

namespace qs {

class Filter;
class Track;
class smfblok;
class tiob;

// The working record of a MIDI file save, handed to every write step: the
// file, the track being written and the time of its last event, and the
// note-offs still to come.
struct File_Keys_EndNotes {
    smfblok* file{nullptr};
    tiob* block{nullptr};
    Tick lastTick{0};
    std::filesystem::path path;
    const Filter* filter{nullptr};
    std::multiset<BaseEndNote> pendingEnds;
    std::shared_ptr<Track> track;
    // The track's channel as written: one of its own, else channel 0.
    int channel{0};
    // The program last written on each channel of the track; -1 for none.
    std::array<int, 16> lastPatches{};
};

} // namespace qs
