/*
 * Keeps a song's track vector in order and strips unwanted score objects from its lists. Adding a
 * track settles its name and id before it joins the vector, and both adding and removing record
 * the change for undo before listeners are told. Names are compared without regard to case when a
 * free one is sought, while a track's place is found by identity. The filter at the end works on
 * the lists directly and involves neither the undo manager nor the notifier.
 */
#include "qscore/song/songbuilder.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/objects/scoreobjectptr.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/readertext.h"
#include "qscore/song/scoreobjectvisit.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecords.h"
#include "qscore/song/uniquename.h"

namespace qs {

void AddTrackWithId(TrackVector& tracks, const std::shared_ptr<Track>& track, INotifier& notifier,
                    IUndoManager& undoManager)
{
    MakeNameUnique(tracks, *track);
    GiveObjectId(*track);
    tracks.push_back(track);
    RegisterAddedIfNeeded(undoManager, track);
    notifier.Notify(SignalType::TracksChanged);
}

void MakeNameUnique(const TrackVector& others, Track& track)
{
    if (const auto name = FreeNameFor(others, track)) RenameTrack(track, *name);
}

void RenameTrack(Track& track, const std::string& name)
{
    // The lock is lifted only for the rename and then put back, so an editable track stays
    // editable and a locked one ends locked.
    const bool locked = !track.IsEditable();
    if (locked) track.SetEditable(true);
    track.SetName(name);
    if (locked) track.SetEditable(false);
}

void RemoveTrack(TrackVector& tracks, ISong& song, INotifier& notifier, IUndoManager& undoManager,
                 const std::shared_ptr<Track>& track)
{
    const auto found = std::ranges::find(tracks, track);
    if (found != tracks.end()) {
        // Recorded while the track still stands in its place, for Undo to put it back there.
        if (undoManager.IsEnabled()) RegisterRemoved(undoManager, track);
        // This invalidates the iterator found above, which is why nothing uses it afterwards.
        std::erase(tracks, track);
    }
    // The caller still holds the removed track, so "current track has gone" is
    // not enough: a removed current track must not stay current.
    auto current = song.GetCurrentTrack().lock();
    // A null lock means that no current track was set or that it has gone. This runs, and the
    // signal goes out, even when the track was not in the vector.
    if (!current || current == track) {
        song.SetCurrentTrack(GetFirst(tracks));
    }
    notifier.Notify(SignalType::TracksChanged);
}

int PlaceOfTrack(const TrackVector& tracks, const IPersistable& track)
{
    // Compares addresses, so another track with the same name does not match.
    const auto found = std::ranges::find_if(tracks, [&](const auto& each) { return each.get() == &track; });
    return found == tracks.end() ? -1 : static_cast<int>(found - tracks.begin());
}

void MoveTrackToPlace(TrackVector& tracks, const IPersistable& track, int place)
{
    const int from = PlaceOfTrack(tracks, track);
    // An unknown track, a place outside 0 to size - 1, or the place it already has leaves the
    // order untouched.
    if (from < 0 || place < 0 || place >= static_cast<int>(tracks.size()) || from == place) return;
    const auto begin = tracks.begin();
    // With A B C D, moving A from 0 to 2 rotates the first three entries into B C A D. Moving D
    // from 3 to 1 rotates the last three into A D B C.
    if (from < place) {
        std::rotate(begin + from, begin + from + 1, begin + place + 1);
    } else {
        std::rotate(begin + place, begin + from, begin + from + 1);
    }
}

std::shared_ptr<Track> FindByName(const TrackVector& tracks, const std::string& name)
{
    auto found = std::ranges::find_if(tracks, [&](const auto& track) { return EqualsNoCase(track->GetName(), name); });
    return found != tracks.end() ? *found : nullptr;
}

bool TrackNameExists(const TrackVector& tracks, const std::string& name)
{
    return std::ranges::any_of(tracks, [&](const auto& track) { return track->GetName() == name; });
}

std::string MakeTrackName(const TrackVector& tracks, const std::string& base, int start)
{
    const std::string stem = base.empty() ? "Untitled Track" : base;
    // Taken in any case, as the track is filed: a name free only byte for
    // byte would be numbered once more when the track joins the song.
    const auto taken = [&](const std::string& name) { return FindByName(tracks, name) != nullptr; };
    // With "Untitled Track 1" and "untitled track 2" present, an empty base and start 1 give
    // "Untitled Track 3".
    return fmt::format("{} {}", stem, FirstFreeNumber(stem, taken, start));
}

void FilterObjects(ISong& song, const std::function<bool(const std::shared_ptr<MusicObjectImpl>&)>& predicate)
{
    const std::pair<ObjectList*, const char*> lists[] = {{&song.GetNoteList(), "notelist"},
                                                         {&song.GetExtrasList(), "extraslist"},
                                                         {&song.GetKeySigList(), "keySiglist"},
                                                         {&song.GetGlobalList(), "globalslist"}};
    for (const auto& [list, listName] : lists) {
        // The picks are gathered first and erased after the visit, so the list does not change
        // while it is being walked. They also own the objects, which keeps the raw pointers below
        // valid during the erase.
        std::vector<std::shared_ptr<MusicObjectImpl>> picked;
        VisitScoreObjects(*list, listName, [&](const std::shared_ptr<MusicObjectImpl>& object) {
            if (predicate(object)) {
                picked.push_back(object);
            }
        });
        std::vector<const IPersistable*> going;
        going.reserve(picked.size());
        for (const auto& object : picked) going.push_back(AsPersistable(object.get()));
        list->EraseObjects(going);
    }
    TextList& texts = song.GetTextList();
    // Null entries never reach the predicate and stay in the list.
    std::erase_if(texts, [&](const auto& text) { return text && predicate(text); });
}

} // namespace qs
