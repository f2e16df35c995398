#include "qscore/markings/playmarker.h"

#include "qscore/song/iundomanager.h"

namespace qs {

namespace {

constexpr int kMarkerListType = 8;
constexpr int kPlayMarkerClassNumber = 292;

} // namespace

PlayMarker::PlayMarker(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
                       gsl::not_null<IUndoManager*> undoManager, Tick tick, PlayMarkerKind kind)
    : MusicObjectImpl(context, song, notifier, undoManager, {}, {}, tick, -1, ObjectType::PlayMarker,
                      SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0, 0, 0, MusicObjectLinks{}, false),
      m_kind(kind)
{
}

std::shared_ptr<PlayMarker> MakePlayMarker(IQSContext* context, const std::weak_ptr<ISong>& song,
                                           gsl::not_null<INotifier*> notifier,
                                           gsl::not_null<IUndoManager*> undoManager, Tick tick, PlayMarkerKind kind)
{
    return std::make_shared<PlayMarker>(context, song, notifier, undoManager, tick, kind);
}

int PlayMarker::GetListType() const
{
    return kMarkerListType;
}

int PlayMarker::GetClassNumber() const
{
    return kPlayMarkerClassNumber;
}

std::string PlayMarker::GetTypeName() const
{
    return "PlayMarker";
}

std::shared_ptr<IUndoable> PlayMarker::CloneForUndo() const
{
    return std::make_shared<PlayMarker>(*this);
}

void PlayMarker::BuildUndoObject()
{
    SaveUndoCopy("PlayMarker::BuildUndoObject attempting to lock song");
}

void PlayMarker::CopyFrom(const IPersistable& other)
{
    m_kind = dynamic_cast<const PlayMarker&>(other).m_kind;
    MusicObjectImpl::CopyFrom(other);
}

void PlayMarker::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const PlayMarker*>(saved.get()) != nullptr,
                    "PlayMarker::RestoreUndoData attempting to lock song");
}

} // namespace qs
