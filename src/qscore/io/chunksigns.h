#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

class Filter;
class ForeignNoteEnds;
class smfblok;

// The key of a key signature meta event's two bytes: sharps (below 0 flats)
// and 1 for minor.
[[nodiscard]] KeySigDetails KeyOfKeySigEvent(std::span<const std::uint8_t> data);

// The metre of a time signature meta event's bytes, or none for one without
// beats or with a beat shorter than a song holds.
struct Metre {
    int numerator;
    int denominator;
};
[[nodiscard]] std::optional<Metre> MetreOfTimeSigEvent(std::span<const std::uint8_t> data);

// The signs of a file's track chunks that bear on how its notes are spelt,
// looked for before any note is spelt.
struct ChunkSigns {
    // The key signatures of each chunk after the first that strikes no note
    // (a set-up track of signs), so that they key the staves of the chunks
    // read before them too; empty for a chunk that strikes a note.
    std::vector<std::vector<std::pair<Tick, KeySigDetails>>> notelessKeys;
    // The time signatures of every chunk, in the order the chunks are read,
    // so that accidentals are carried through the file's own bars even while
    // a chunk before the one holding its metre is spelt.
    std::vector<std::pair<Tick, Metre>> timeSigs;
};

// Ticks are the song's, read from the load's start tick as the chunks
// themselves are read; a chunk is looked at up to its end, its damage or the
// last tick a song holds. The same look hands every note message to ends,
// placed and timed as the reader places and times it, so that the file is
// walked once before its tracks are read.
[[nodiscard]] ChunkSigns ReadChunkSigns(smfblok& file, int chunks, double scale, Tick start, const Filter* filter,
                                        ForeignNoteEnds& ends);

} // namespace qs
