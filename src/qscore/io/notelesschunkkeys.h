#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

class Filter;
class smfblok;

// The key of a key signature meta event's two bytes: sharps (below 0 flats)
// and 1 for minor.
[[nodiscard]] KeySigDetails KeyOfKeySigEvent(std::span<const std::uint8_t> data);

// The key signatures of each track chunk after the first that strikes no
// note (a set-up track of signs), looked for before any note is spelt so that
// they key the staves of the chunks read before them too; empty for a chunk
// that strikes a note. Ticks are the song's, read from the load's start tick
// as the chunks themselves are read; a chunk is looked at up to its end, its
// damage or the last tick a song holds.
[[nodiscard]] std::vector<std::vector<std::pair<Tick, KeySigDetails>>>
NotelessChunkKeys(smfblok& file, int chunks, double scale, Tick start, const Filter* filter);

} // namespace qs
