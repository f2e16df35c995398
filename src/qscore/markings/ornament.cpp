#include "qscore/markings/ornament.h"

namespace qs {

namespace {

constexpr int kOrnamentClassNumber = 304;

} // namespace

Ornament::Ornament(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song,
                   gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager,
                   const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave, Tick tick, NotePitch pitch,
                   int characterCode)
    : MusicObjectImpl(context, song, notifier, undoManager, track, stave, tick, pitch, ObjectType::Ornament,
                      SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0, 0, 0, MusicObjectLinks{}, false),
      m_characterCode(characterCode)
{
}

int Ornament::GetClassNumber() const
{
    return kOrnamentClassNumber;
}

std::string Ornament::GetTypeName() const
{
    return "Ornament";
}

bool Ornament::IsRest() const
{
    return (m_characterCode >= 113 && m_characterCode <= 126) || (m_characterCode >= 220 && m_characterCode <= 226);
}

std::shared_ptr<IUndoable> Ornament::CloneForUndo() const
{
    return std::make_shared<Ornament>(*this);
}

void Ornament::BuildUndoObject()
{
    SaveUndoCopy("Ornament::BuildUndoObject attempting to lock song");
}

void Ornament::CopyFrom(const IPersistable& other)
{
    m_characterCode = dynamic_cast<const Ornament&>(other).m_characterCode;
    MusicObjectImpl::CopyFrom(other);
}

void Ornament::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Ornament*>(saved.get()) != nullptr,
                    "Ornament::RestoreUndoData attempting to lock song");
}

} // namespace qs
