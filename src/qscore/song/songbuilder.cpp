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
    const bool locked = !track.IsEditable();
    if (locked) track.SetEditable(true);
    track.SetName(name);
    if (locked) track.SetEditable(false);
}

void RemoveTrack(TrackVector& tracks, ISong& song, INotifier& notifier, IUndoManager& undoManager,
                 const std::shared_ptr<Track>& track)
{
    const bool recording = undoManager.IsEnabled();
    const auto dropped = std::ranges::remove(tracks, track);
    if (!dropped.empty() && recording) {
        RegisterRemoved(undoManager, track);
    }
    tracks.erase(dropped.begin(), dropped.end());
    // The caller still holds the removed track, so "current track has gone" is
    // not enough: a removed current track must not stay current.
    auto current = song.GetCurrentTrack().lock();
    if (!current || current == track) {
        song.SetCurrentTrack(GetFirst(tracks));
    }
    notifier.Notify(SignalType::TracksChanged);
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
    for (int number = start;; ++number) {
        auto name = fmt::format("{} {}", stem, number);
        if (!TrackNameExists(tracks, name)) {
            return name;
        }
    }
}

void FilterObjects(ISong& song, const std::function<bool(const std::shared_ptr<MusicObjectImpl>&)>& predicate)
{
    const std::pair<ObjectList*, const char*> lists[] = {{&song.GetNoteList(), "notelist"},
                                                         {&song.GetExtrasList(), "extraslist"},
                                                         {&song.GetKeySigList(), "keySiglist"},
                                                         {&song.GetGlobalList(), "globalslist"}};
    for (const auto& [list, listName] : lists) {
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
    std::erase_if(texts, [&](const auto& text) { return text && predicate(text); });
}

} // namespace qs
