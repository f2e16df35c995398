#pragma once

#include <cstddef>
#include <set>
#include <unordered_map>
#include <vector>

#include "qscore/base/objectlist.h"

namespace qs {

class IMusicObjectView;
class Stave;
class Track;

// The song's note list gathered once for a save, by track and by stave, so
// that writing a track looks at its own objects and at the notes of other
// tracks on its staves, not at the whole list again for every track.
class MidiFileWriterIndex {
public:
    explicit MidiFileWriterIndex(const ObjectList& noteList);

    // The track's own objects, in the list's order.
    [[nodiscard]] std::vector<const IMusicObjectView*> OwnObjects(const Track& track) const;
    // The staves the track's notes stand on.
    [[nodiscard]] std::set<const Stave*> StavesOf(const Track& track) const;
    // The track's own objects and the notes of other tracks on the staves,
    // together in the list's order.
    [[nodiscard]] std::vector<const IMusicObjectView*> WithStaveNotes(const Track& track,
                                                                      const std::set<const Stave*>& staves) const;

private:
    [[nodiscard]] const std::vector<std::size_t>& PlacesOf(const Track& track) const;

    // Every score object of the list, in its order.
    std::vector<const IMusicObjectView*> m_objects;
    std::unordered_map<const Track*, std::vector<std::size_t>> m_byTrack;
    std::unordered_map<const Stave*, std::vector<std::size_t>> m_notesByStave;
};

} // namespace qs
