/*
 * Tallies a song's objects per owner in one walk made by the constructor, so that a later lookup
 * is a single map search. An object is counted under both its track and its stave. Forget undoes
 * this by asking the same note and keeper questions again, so it must run while the object still
 * names the owners it was counted under.
 */
#include "qscore/io/ownedobjects.h"

#include <algorithm>
#include <utility>

#include "common/objecttype.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/scoreobjectptr.h"
#include "qscore/song/isong.h"
#include "qscore/song/scoreobjectvisit.h"

namespace qs {

OwnedObjects::OwnedObjects(const ISong& song, std::size_t kept, Keeps keepsTrack, Keeps keepsStave)
    : m_kept(kept),
      m_keepsTrack(std::move(keepsTrack)),
      m_keepsStave(std::move(keepsStave))
{
    const auto counter = [this](List list) {
        return [this, list](const std::shared_ptr<MusicObjectImpl>& object) { Count(list, object); };
    };
    VisitScoreObjects(song.GetNoteList(), "notelist", counter(List::Notes));
    VisitScoreObjects(song.GetExtrasList(), "extraslist", counter(List::Extras));
    VisitScoreObjects(song.GetKeySigList(), "keySiglist", counter(List::KeySigs));
    VisitScoreObjects(song.GetGlobalList(), "globalslist", counter(List::Globals));
    VisitScoreObjects(song.GetTextList(), "textlist", counter(List::Texts));
}

void OwnedObjects::Count(List list, const std::shared_ptr<MusicObjectImpl>& object)
{
    const IMusicObjectView& view = ViewOf(*object);
    const bool note = view.GetObjectType() == ObjectType::Note;
    // The map makes an owner's entry at its first object; a null track or stave is a key like any
    // other.
    const std::pair<Owner*, const Keeps*> owners[] = {{&m_tracks[view.GetTrack().get()], &m_keepsTrack},
                                                      {&m_staves[view.GetStave().get()], &m_keepsStave}};
    for (const auto& [owner, keeps] : owners) {
        if (note) ++owner->notes;
        if (note || (*keeps && (*keeps)(*object))) ++owner->keepers;
        // The count runs on after the list is full: with m_kept 3 and five objects, count is 5,
        // first holds 3 and IsWhole is false.
        if (++owner->count <= static_cast<int>(m_kept)) owner->first.push_back({list, object});
    }
}

void OwnedObjects::Drop(Owner& owner, const MusicObjectImpl& object, bool keeper)
{
    --owner.count;
    if (ViewOf(object).GetObjectType() == ObjectType::Note) --owner.notes;
    if (keeper) --owner.keepers;
    // An object past the first few is not found here and changes the counts alone. A freed place
    // is not filled again.
    const auto kept = std::ranges::find_if(owner.first, [&](const Owned& o) { return o.object.get() == &object; });
    if (kept != owner.first.end()) owner.first.erase(kept);
}

void OwnedObjects::Forget(const MusicObjectImpl& object)
{
    const IMusicObjectView& view = ViewOf(object);
    const bool note = view.GetObjectType() == ObjectType::Note;
    if (const auto track = m_tracks.find(view.GetTrack().get()); track != m_tracks.end()) {
        Drop(track->second, object, note || (m_keepsTrack && m_keepsTrack(object)));
    }
    if (const auto stave = m_staves.find(view.GetStave().get()); stave != m_staves.end()) {
        Drop(stave->second, object, note || (m_keepsStave && m_keepsStave(object)));
    }
}

} // namespace qs
