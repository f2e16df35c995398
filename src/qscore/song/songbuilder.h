#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qscore/song/isong.h"

namespace qs {

class INotifier;
class IUndoManager;

// Gives the track an id unless it has one, appends it, records the addition
// and announces the changed set of tracks.
void AddTrackWithId(TrackVector& tracks, const std::shared_ptr<Track>& track, INotifier& notifier,
                    IUndoManager& undoManager);

// Takes the track out, records the removal and announces the changed set of
// tracks. When the song's current track was this one (or has gone), the first
// remaining track becomes current, or none.
void RemoveTrack(TrackVector& tracks, ISong& song, INotifier& notifier, IUndoManager& undoManager,
                 const std::shared_ptr<Track>& track);

// Where the track stands among the tracks, or -1 when it is not one of them.
[[nodiscard]] int PlaceOfTrack(const TrackVector& tracks, const IPersistable& track);
// Moves one of the tracks to the place, so that a track Undo files again
// stands where it stood; the others keep their order.
void MoveTrackToPlace(TrackVector& tracks, const IPersistable& track, int place);

template <typename T>
[[nodiscard]] std::shared_ptr<T> GetFirst(const std::vector<std::shared_ptr<T>>& items)
{
    return items.empty() ? nullptr : items.front();
}

// Tracks are found by name, whatever its case: when another track of the
// list has the track's name in any case, the track is renamed "NAME 2",
// "NAME 3" ..., the first that none of them has in any case, even while it is
// locked.
void MakeNameUnique(const TrackVector& others, Track& track);
// Also a locked track's: the name keeps it apart from the others.
void RenameTrack(Track& track, const std::string& name);

// The first track whose name equals the name without regard to case.
[[nodiscard]] std::shared_ptr<Track> FindByName(const TrackVector& tracks, const std::string& name);

// The base (or "Untitled Track" when empty), a blank and the first number from
// start on that gives a name no track has in any case.
[[nodiscard]] std::string MakeTrackName(const TrackVector& tracks, const std::string& base, int start);

// True when some track's name equals the name exactly.
[[nodiscard]] bool TrackNameExists(const TrackVector& tracks, const std::string& name);

// Removes from the song, silently and without undo, every score object the
// predicate picks, wherever it is filed.
void FilterObjects(ISong& song, const std::function<bool(const std::shared_ptr<MusicObjectImpl>&)>& predicate);

} // namespace qs
