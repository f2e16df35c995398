#pragma once

#include <limits>
#include <vector>

#include "qscore/play/eventproxy.h"

namespace qs {

// A message of a run with the place its track stands at in the song: at one
// instant a synthesiser hears the messages of one key of a channel in the
// order of their tracks, as a file of the song lays them out track after track.
struct TrackedProxy {
    // The place of a message that comes of no track (a click): after every track.
    static constexpr int kNoTrack = std::numeric_limits<int>::max();

    EventProxy proxy;
    int track{kNoTrack};
};

// Sorts a run's messages as they play (PlaysBefore). Where at one instant a
// track lets a key go that a track before it strikes on their channel, the
// strike comes first and is let go at once, as in the file, and that instant's
// programs and note-ons go in the order of their tracks, each track's
// note-offs before its note-ons. Sent first, the note-off ended the key before
// the strike, and a note the file never sounds rang on.
void SortForPlay(std::vector<TrackedProxy>& messages);

} // namespace qs
