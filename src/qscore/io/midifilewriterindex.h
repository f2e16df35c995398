#pragma once

#include <unordered_map>
#include <vector>

#include "qscore/base/objectlist.h"

namespace qs {

class IMusicObjectView;
class Track;

// The song's note list gathered once for a save, by track, so that writing
// a track looks at its own objects, not at the whole list again.
class MidiFileWriterIndex {
public:
    explicit MidiFileWriterIndex(const ObjectList& noteList);

    // Every score object of the list, in its order.
    [[nodiscard]] const std::vector<const IMusicObjectView*>& Objects() const { return m_objects; }
    // The track's own objects, in the list's order.
    [[nodiscard]] const std::vector<const IMusicObjectView*>& OwnObjects(const Track& track) const;

private:
    std::vector<const IMusicObjectView*> m_objects;
    std::unordered_map<const Track*, std::vector<const IMusicObjectView*>> m_byTrack;
};

} // namespace qs
