#include "qscore/markings/playmarker.h"

#include "common/actiontype.h"
#include "qscleancore/inotifier.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/songmarkers.h"

namespace qs {

namespace {

constexpr int kPlayMarkerClassNumber = 292;

} // namespace

PlayMarker::PlayMarker(const ScoreServices& services, Tick tick, PlayMarkerKind kind)
    : MusicObjectImpl(services, {}, {}, tick, -1, ObjectType::PlayMarker, SharpOrFlat::None, MusicObjectFlags{}, 0, 0,
                      0, 0, 0, MusicObjectLinks{}, false),
      m_kind(kind)
{}

std::shared_ptr<PlayMarker> MakePlayMarker(const ScoreServices& services, Tick tick, PlayMarkerKind kind)
{
    return std::make_shared<PlayMarker>(services, tick, kind);
}

int PlayMarker::GetListType() const { return kMarkerList; }

int PlayMarker::GetClassNumber() const { return kPlayMarkerClassNumber; }

std::string PlayMarker::GetTypeName() const { return "PlayMarker"; }

DisplayObjectType PlayMarker::GetDisplayObjectType() const { return DisplayObjectType::PlayMarker; }

std::shared_ptr<IUndoable> PlayMarker::CloneForUndo() const { return std::make_shared<PlayMarker>(*this); }

void PlayMarker::BuildUndoObject() { SaveUndoCopy(); }

void PlayMarker::CopyFrom(const IPersistable& other)
{
    if (const auto* marker = dynamic_cast<const PlayMarker*>(&other)) {
        m_kind = marker->m_kind;
    }
    MusicObjectImpl::CopyFrom(other);
}

void PlayMarker::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const PlayMarker*>(saved.get()) != nullptr, "unable to lock song.");
    const auto song = SongLink().lock();
    if (!song) {
        return;
    }
    auto& markers = song->GetMarkers();
    if (IsMarkerKind(m_kind) && markers.GetMarker(m_kind).get() == this) {
        markers.SetPlaced(m_kind, m_tick != -1);
    }
    if (INotifier* notifier = GetNotifier()) {
        notifier->Notify(ObjectType::EndOfSong, ActionType::Refresh, song->GetSongEndWithMarkers());
    }
}

bool PlayMarker::IsMarkerKind(PlayMarkerKind kind)
{
    switch (kind) {
    case PlayMarkerKind::RecordFrom:
    case PlayMarkerKind::RecordTo:
    case PlayMarkerKind::PlayFrom:
    case PlayMarkerKind::PlayTo:
        return true;
    }
    return false;
}

bool PlayMarker::LeavesSongMarker(ISong& song, Tick tick) const
{
    auto& markers = song.GetMarkers();
    return markers.IsPlaced(m_kind) == (tick != -1) && markers.GetMarker(m_kind)->GetTick() == tick;
}

void PlayMarker::MoveSongMarker(ISong& song, Tick tick)
{
    if (!IsMarkerKind(m_kind) || LeavesSongMarker(song, tick)) {
        return;
    }
    auto& markers = song.GetMarkers();
    const auto& marker = markers.GetMarker(m_kind);
    marker->SetTick(tick);
    // A marker dropped beside the line is unset: it no longer bounds playing
    // or recording, nor counts in the song's end. Set after the tick, because
    // refiling a placed marker places it again.
    markers.SetPlaced(m_kind, tick != -1);
    marker->NotifyRefresh();
}

void PlayMarker::PlaceSongMarker(ISong& song, Tick tick)
{
    // A placing that changes nothing is no step: it would mark the song
    // edited, clear Redo and leave an Undo that undoes nothing.
    if (!IsMarkerKind(m_kind) || LeavesSongMarker(song, tick)) return;
    // A step of its own, so that undo takes the placing back alone.
    song.StartNewOperation("Add Marker", ISong::kOpenOperation);
    MoveSongMarker(song, tick);
}

} // namespace qs
