#pragma once

#include <unordered_map>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/objectlist.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

class IPersistable;
class Stave;

// The key signature in force on a stave at a tick, for a reader that asks for
// every note message. Each stave keeps its signatures in the order of their
// list keys, gathered from the song's list once and then told of each one the
// reader files, so that a note costs a search of its stave's signatures and
// a file of many tracks, each with its stave and signature, reads in time
// that grows with its tracks. Among signatures at one tick the last filed
// holds, as in the song's own lookups; a stave with none before the tick
// reads as C major.
class StaveKeyTimeline {
public:
    // The key signatures of the song's key signature list.
    explicit StaveKeyTimeline(const ObjectList& keySigList);

    [[nodiscard]] KeySigDetails At(Tick tick, const Stave& stave) const;
    // A key signature the reader files: it takes the place of one of its
    // stave under the same list key, as it does in the song.
    void Keep(const IPersistable& keySig);

private:
    struct Change {
        unsigned listKey;
        Tick tick;
        KeySigDetails key;
    };
    using Changes = std::vector<Change>;

    void Add(const IPersistable& keySig, bool replacing);

    std::unordered_map<const Stave*, Changes> m_staves;
};

} // namespace qs
