#pragma once

#include "qscore/base/objectlist.h"

namespace qs {

// Repairs of a song's beams once a song file or clipboard image has been
// read, its links and ties in place. Both walk a snapshot of the list, so the
// list and its objects may change meanwhile.
class TidyUp {
public:
    // Every beam takes the stave and track of its first note, and hands them
    // on to all its notes.
    static void FixBeamStavesAndTracks(ObjectList& list);
    // Takes out the beams that join fewer than two notes, logging each, and
    // returns how many went. A note left on such a beam keeps its link.
    static int RemoveEmptyBeamsMutable(ObjectList& list);
};

} // namespace qs
