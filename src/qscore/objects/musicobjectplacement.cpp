// Filing a new object and moving a dropped one.
#include <cmath>
#include <string>

#include "common/playerstatus.h"
#include "qscleancore/inotifier.h"
#include "qscore/objects/filingplace.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs {

// An object without a notifier counts as not playing, so MoveTo is not held back by it.
bool MusicObjectImpl::IsPlayerPlaying() const
{
    const INotifier* notifier = GetNotifier();
    return notifier != nullptr && notifier->GetPlayerStatus() == PlayerStatus::Playing;
}

// All the refusals come before the first setter, so false means that neither tick, pitch nor stave
// was touched.
bool MusicObjectImpl::MoveTo(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& stave)
{
    if (IsPlayerPlaying() || !stave) return false;
    if (!LockSong()) return false;
    SetTick(tick);
    SetPitch(pitch);
    SetStave(stave);
    NotifyRefresh();
    return true;
}

// The object leaves the song's selection before either filing method adds it. Null means the song
// is gone, which is logged as an error against the caller's location.
std::shared_ptr<ISong> MusicObjectImpl::SongToFileIn(std::source_location where)
{
    auto song = LockSong(kSongLockFailure, SongLossLog::Error, where);
    if (song) song->GetSelectList().RemoveObject(static_cast<const ISelectable*>(this));
    return song;
}

void MusicObjectImpl::AddToSong()
{
    const auto song = SongToFileIn();
    if (!song) return;
    song->StartNewOperation("Add " + GetTypeName(), ISong::kOpenOperation);
    song->AddToList(SharedPersistable());
}

void MusicObjectImpl::AddToSongAsStep()
{
    if (const auto song = SongToFileIn()) song->FileAsStep(SharedPersistable(), "Add " + GetTypeName());
}

// The place is set before the copy is filed, and null comes back when the clone is no
// MusicObjectImpl.
std::shared_ptr<MusicObjectImpl> FileCopyAt(const MusicObjectImpl& original, const FilingPlace& place)
{
    auto copy = std::dynamic_pointer_cast<MusicObjectImpl>(original.CloneForUndo());
    if (!copy) return nullptr;
    copy->SetPlaceBeforeFiling(place.tick, place.track, place.stave);
    // The kind's setters decide what the copy takes; no page shows it before
    // it is filed, and the filing announces it.
    SetUnannounced(*copy, [&place](MusicObjectImpl& unfiled) {
        unfiled.SetPitch(place.pitch);
        if (place.asTriplet) {
            // Shortens the playing time by a third: a duration of 120 gives -40. Dividing by -3.0
            // keeps the fraction for rounding, so 100 gives -33.
            unfiled.SetPlayDurationTickOffset(static_cast<int>(std::round(unfiled.GetDuration() / -3.0)));
            unfiled.SetTripletFlag(1);
        }
    });
    copy->AddToSongAsStep();
    return copy;
}

} // namespace qs
