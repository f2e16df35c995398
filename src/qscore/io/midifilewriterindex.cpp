#include "qscore/io/midifilewriterindex.h"

#include <algorithm>

#include "common/objecttype.h"
#include "qscore/base/ipersistable.h"
#include "qscore/objects/imusicobjectview.h"

namespace qs {

MidiFileWriterIndex::MidiFileWriterIndex(const ObjectList& noteList)
{
    m_objects.reserve(noteList.size());
    for (const auto& [key, entry] : noteList) {
        const auto* object = dynamic_cast<const IMusicObjectView*>(entry.get());
        if (object == nullptr) {
            continue;
        }
        const std::size_t place = m_objects.size();
        m_objects.push_back(object);
        m_byTrack[object->GetTrack().get()].push_back(place);
        if (object->GetObjectType() == ObjectType::Note) {
            m_notesByStave[object->GetStave().get()].push_back(place);
        }
    }
}

const std::vector<std::size_t>& MidiFileWriterIndex::PlacesOf(const Track& track) const
{
    static const std::vector<std::size_t> kNone;
    const auto found = m_byTrack.find(&track);
    return found != m_byTrack.end() ? found->second : kNone;
}

std::vector<const IMusicObjectView*> MidiFileWriterIndex::OwnObjects(const Track& track) const
{
    std::vector<const IMusicObjectView*> objects;
    for (const std::size_t place : PlacesOf(track)) {
        objects.push_back(m_objects[place]);
    }
    return objects;
}

std::set<const Stave*> MidiFileWriterIndex::StavesOf(const Track& track) const
{
    std::set<const Stave*> staves;
    for (const std::size_t place : PlacesOf(track)) {
        if (m_objects[place]->GetObjectType() == ObjectType::Note) {
            staves.insert(m_objects[place]->GetStave().get());
        }
    }
    return staves;
}

std::vector<const IMusicObjectView*> MidiFileWriterIndex::WithStaveNotes(const Track& track,
                                                                         const std::set<const Stave*>& staves) const
{
    std::vector<std::size_t> places = PlacesOf(track);
    for (const Stave* stave : staves) {
        if (const auto found = m_notesByStave.find(stave); found != m_notesByStave.end()) {
            std::ranges::copy_if(found->second, std::back_inserter(places),
                                 [&](std::size_t place) { return m_objects[place]->GetTrack().get() != &track; });
        }
    }
    std::ranges::sort(places);
    std::vector<const IMusicObjectView*> objects;
    objects.reserve(places.size());
    for (const std::size_t place : places) {
        objects.push_back(m_objects[place]);
    }
    return objects;
}

} // namespace qs
