#include "qscore/layout/stave.h"

namespace qs {

namespace {

constexpr int kStaveListType = 6;
constexpr int kStaveClassNumber = 329;

} // namespace

Stave::Stave(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
             gsl::not_null<IUndoManager*> undoManager, std::string name, int number, MusicObjectFlags flags)
    : MusicObjectImpl(context, song, notifier, undoManager, {}, {}, -1, -1, ObjectType::Stave, SharpOrFlat::None,
                      flags, 0, 0, 0, 0, 0, MusicObjectLinks{}, false),
      m_name(std::move(name)),
      m_number(number)
{
}

std::shared_ptr<Stave> MakeStave(IQSContext* context, const std::weak_ptr<ISong>& song,
                                 gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager,
                                 const std::string& name, int number, MusicObjectFlags flags)
{
    return std::make_shared<Stave>(context, song, notifier, undoManager, name, number, flags);
}

int Stave::GetListType() const
{
    return kStaveListType;
}

int Stave::GetClassNumber() const
{
    return kStaveClassNumber;
}

std::string Stave::GetTypeName() const
{
    return "Stave";
}

unsigned Stave::GetKey() const
{
    return static_cast<unsigned>(m_number);
}

bool Stave::IsStaveAttribute() const
{
    return true;
}

std::shared_ptr<IUndoable> Stave::CloneForUndo() const
{
    return std::make_shared<Stave>(*this);
}

void Stave::BuildUndoObject()
{
    SaveUndoCopy("Stave::BuildUndoObject attempting to lock song");
}

void Stave::CopyOwnFields(const Stave& other)
{
    m_name = other.m_name;
    m_number = other.m_number;
}

void Stave::CopyFrom(const IPersistable& other)
{
    CopyOwnFields(dynamic_cast<const Stave&>(other));
    MusicObjectImpl::CopyFrom(other);
}

void Stave::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Stave*>(saved.get()) != nullptr,
                    "Stave::RestoreUndoData attempting to lock song");
}

} // namespace qs
