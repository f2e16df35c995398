#include "qscore/markings/keysig.h"

namespace qs {

namespace {

constexpr int kKeySigListType = 3;
constexpr int kKeySigClassNumber = 286;

} // namespace

KeySig::KeySig(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
               gsl::not_null<IUndoManager*> undoManager, const std::weak_ptr<Track>& track,
               const std::weak_ptr<Stave>& stave, Tick tick, KeySigType keySigType, int keySigMode)
    : MusicObjectImpl(context, song, notifier, undoManager, track, stave, tick, -1, ObjectType::KeySig,
                      SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0, 0, 0, MusicObjectLinks{}, false),
      m_keySigType(keySigType),
      m_keySigMode(keySigMode)
{
}

int KeySig::GetListType() const
{
    return kKeySigListType;
}

int KeySig::GetClassNumber() const
{
    return kKeySigClassNumber;
}

std::string KeySig::GetTypeName() const
{
    return "KeySig";
}

bool KeySig::IsStaveAttribute() const
{
    return true;
}

std::shared_ptr<IUndoable> KeySig::CloneForUndo() const
{
    return std::make_shared<KeySig>(*this);
}

void KeySig::BuildUndoObject()
{
    SaveUndoCopy("KeySig::BuildUndoObject attempting to lock song");
}

void KeySig::CopyFrom(const IPersistable& other)
{
    const auto& keySig = dynamic_cast<const KeySig&>(other);
    m_keySigType = keySig.m_keySigType;
    m_keySigMode = keySig.m_keySigMode;
    MusicObjectImpl::CopyFrom(other);
}

void KeySig::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const KeySig*>(saved.get()) != nullptr,
                    "KeySig::RestoreUndoData attempting to lock song");
}

} // namespace qs
