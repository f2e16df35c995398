#pragma once

#include <cstdint>
#include <memory>

#include "common/musictypes.h"

namespace qs {
class Track;
}

namespace qs::io {

class ByteReader;

// One record of the song file as a kind's reader is handed it: an entry of
// the tempo list (its tick already read) or a record of a track's list.
struct RecordInput {
    // The list the record stands in, for what follows a record beyond its own
    // bytes (a note's after-touch entries, a system exclusive's data).
    ByteReader& in;
    // The record's own bytes, after its kind's code (and its length word).
    ByteReader& payload;
    std::uint16_t code{};
    // The entry's tick; a track's record reads its own.
    Tick tick{};
    // The track whose list holds the record; none for the tempo list.
    std::shared_ptr<Track> track;
};

} // namespace qs::io
