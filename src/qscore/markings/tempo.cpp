/*
 * Holds one tempo number at a tick, tied to no track or stave, with copying, comparison and undo
 * built on MusicObjectImpl. SetTempo tests a value with IsFileable, whereas the constructor and
 * MakeTempo store what they are given, so their callers need to test it first.
 */
#include "qscore/markings/tempo.h"

#include <fmt/format.h>

#include "common/displayobjecttype.h"
#include "common/logger.h"
#include "qscore/base/classnumbers.h"

namespace qs {

Tempo::Tempo(const ScoreServices& services, Tick tick, int tempo)
    : MusicObjectImpl(services, {}, {}, tick, -1, ObjectType::Tempo, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0, 0,
                      0, MusicObjectLinks{}, false),
      m_tempo(tempo)
{}

std::shared_ptr<Tempo> MakeTempo(const ScoreServices& services, Tick tick, int tempo)
{
    return std::make_shared<Tempo>(services, tick, tempo);
}

bool Tempo::IsFileable(int tempo) { return tempo > 0; }

int Tempo::GetListType() const { return kGlobalList; }

int Tempo::GetClassNumber() const { return classnumber::kTempo; }

std::string Tempo::GetTypeName() const { return "Tempo"; }

DisplayObjectType Tempo::GetDisplayObjectType() const { return DisplayObjectType::Tempo; }

std::shared_ptr<IUndoable> Tempo::CloneForUndo() const { return std::make_shared<Tempo>(*this); }

void Tempo::BuildUndoObject() { SaveUndoCopy(); }

void Tempo::CopyFrom(const IPersistable& other)
{
    // The reference cast throws std::bad_cast for another type; coming first, it does so before
    // anything has been copied.
    m_tempo = dynamic_cast<const Tempo&>(other).m_tempo;
    MusicObjectImpl::CopyFrom(other);
}

bool Tempo::HoldsSameValues(const MusicObjectImpl& other) const
{
    const auto* twin = dynamic_cast<const Tempo*>(&other);
    return twin != nullptr && twin->m_tempo == m_tempo && HoldsSameCommonValues(other);
}

void Tempo::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // A null pointer and an object of another type both make this test false.
    RestoreFromCopy(saved, dynamic_cast<const Tempo*>(saved.get()) != nullptr);
}

bool Tempo::SetTempo(int tempo)
{
    if (!IsFileable(tempo)) {
        QS_LOG(warning) << fmt::format("tempo {} refused: beats per minute must be positive", tempo);
        return false;
    }
    EditField(tempo, m_tempo);
    // Says that the value was acceptable, not that it was new: setting the present tempo again
    // also answers true.
    return true;
}

} // namespace qs
