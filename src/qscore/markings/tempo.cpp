#include "qscore/markings/tempo.h"

#include <fmt/format.h>

namespace qs {

namespace {

constexpr int kGlobalListType = 4;
constexpr int kTempoClassNumber = 335;

} // namespace

Tempo::Tempo(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
             gsl::not_null<IUndoManager*> undoManager, Tick tick, int tempo)
    : MusicObjectImpl(context, song, notifier, undoManager, {}, {}, tick, -1, ObjectType::Tempo, SharpOrFlat::None,
                      MusicObjectFlags{}, 0, 0, 0, 0, 0, MusicObjectLinks{}, false),
      m_tempo(tempo)
{
}

std::shared_ptr<Tempo> MakeTempo(IQSContext* context, const std::weak_ptr<ISong>& song,
                                 gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager,
                                 Tick tick, int tempo)
{
    return std::make_shared<Tempo>(context, song, notifier, undoManager, tick, tempo);
}

int Tempo::GetListType() const
{
    return kGlobalListType;
}

int Tempo::GetClassNumber() const
{
    return kTempoClassNumber;
}

std::string Tempo::GetTypeName() const
{
    return "Tempo";
}

std::map<std::string, std::string> Tempo::WriteJson() const
{
    auto json = MusicObjectImpl::WriteJson();
    json["tempo"] = fmt::format("{}", m_tempo);
    return json;
}

std::shared_ptr<IUndoable> Tempo::CloneForUndo() const
{
    return std::make_shared<Tempo>(*this);
}

void Tempo::BuildUndoObject()
{
    SaveUndoCopy("Tempo::BuildUndoObject attempting to lock song");
}

void Tempo::CopyFrom(const IPersistable& other)
{
    m_tempo = dynamic_cast<const Tempo&>(other).m_tempo;
    MusicObjectImpl::CopyFrom(other);
}

void Tempo::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Tempo*>(saved.get()) != nullptr,
                    "Tempo::RestoreUndoData attempting to lock song");
}

} // namespace qs
