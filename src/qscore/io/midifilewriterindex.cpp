/*
 * Sorts the score objects of a note list by track in one pass, for lookups that keep the list's
 * order. Its pointers are not owned, so the list's objects must outlive the index.
 */
#include "qscore/io/midifilewriterindex.h"

#include "qscore/base/ipersistable.h"
#include "qscore/objects/imusicobjectview.h"

namespace qs {

MidiFileWriterIndex::MidiFileWriterIndex(const ObjectList& noteList)
{
    m_objects.reserve(noteList.size());
    for (const auto& [key, entry] : noteList) {
        if (const auto* object = dynamic_cast<const IMusicObjectView*>(entry.get())) {
            m_objects.push_back(object);
            m_byTrack[object->GetTrack().get()].push_back(object);
        }
    }
}

const std::vector<const IMusicObjectView*>& MidiFileWriterIndex::OwnObjects(const Track& track) const
{
    // Static, so the reference returned for an unlisted track stays valid.
    static const std::vector<const IMusicObjectView*> kNone;
    const auto found = m_byTrack.find(&track);
    return found != m_byTrack.end() ? found->second : kNone;
}

} // namespace qs
