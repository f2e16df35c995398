#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/objectlist.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

class Stave;

// The key signature in force on a stave at a tick, for a reader that asks for
// every note message. Each stave's signatures are gathered in one walk of the
// song's key signature list and then found by binary search; the walks are
// made again only once the list has changed, so a file's notes cost a search
// each rather than a walk of the list each. Among signatures at one tick the
// last filed holds, as in the song's own lookups; a stave with none before the
// tick reads as C major.
class StaveKeyTimeline {
public:
    explicit StaveKeyTimeline(const ObjectList& keySigList) : m_keySigList(keySigList) {}

    [[nodiscard]] KeySigDetails At(Tick tick, const Stave& stave);
    // After a key signature or clef was filed: one that replaces another at
    // its tick leaves the list as long as it was.
    void Forget() { m_staves.clear(); }

private:
    struct Change {
        Tick tick;
        KeySigDetails key;
    };
    using Changes = std::vector<Change>;

    [[nodiscard]] const Changes& ChangesOf(const Stave& stave);

    const ObjectList& m_keySigList;
    // The list's size when the staves' changes were gathered; a list that
    // grew without a Forget is gathered again all the same.
    std::size_t m_gatheredAt{0};
    std::vector<std::pair<const Stave*, Changes>> m_staves;
};

} // namespace qs
