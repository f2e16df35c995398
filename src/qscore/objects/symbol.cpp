/*
 * Adds a symbol name to the common score object and carries it through copying, comparing and
 * undo, while the place, pitch and flags are left to MusicObjectImpl.
 */
#include "qscore/objects/symbol.h"

#include "qscore/base/pitchtype.h"

namespace qs {

namespace {

constexpr int kSymbolClassNumber = 331;

} // namespace

Symbol::Symbol(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
               Tick tick, NotePitch pitch, const std::string& name, ObjectType objectType, int xAdjust)
    : MusicObjectImpl(services, track, stave, tick, pitch, objectType, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0,
                      0, xAdjust, MusicObjectLinks{}, false),
      m_symbolName(name)
{}

Symbol::Symbol(const ScoreServices& services, const std::string& name, ObjectType objectType)
    : Symbol(services, {}, {}, 0, 0, name, objectType, 0)
{}

int Symbol::GetClassNumber() const { return kSymbolClassNumber; }

std::string Symbol::GetTypeName() const { return "Symbol"; }

std::shared_ptr<IUndoable> Symbol::CloneForUndo() const { return std::make_shared<Symbol>(*this); }

void Symbol::BuildUndoObject() { SaveUndoCopy(kSongLockFailure, UndoCheckOrder::SongFirst); }

void Symbol::CopyFrom(const IPersistable& other)
{
    MusicObjectImpl::CopyFrom(other);
    // The other object must be a Symbol: casting a reference throws std::bad_cast for another
    // kind, where a pointer cast would give null.
    m_symbolName = dynamic_cast<const Symbol&>(other).m_symbolName;
}

bool Symbol::HoldsSameValues(const MusicObjectImpl& other) const
{
    const auto* twin = dynamic_cast<const Symbol*>(&other);
    // The null check comes first, so another kind of object counts as different before its name is
    // read.
    return twin != nullptr && twin->m_symbolName == m_symbolName && HoldsSameCommonValues(other);
}

void Symbol::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // A null saved copy fails this test too, since casting a null pointer gives null.
    RestoreFromCopy(saved, dynamic_cast<const Symbol*>(saved.get()) != nullptr, "unable to lock song.");
}

PitchType Symbol::GetGroup() const { return PitchType::StavePosition; }

DisplayObjectType Symbol::GetDisplayObjectType() const { return DisplayObjectType::Symbol; }

bool Symbol::IsNoteLike() const { return true; }

bool Symbol::CanTie() const { return true; }

} // namespace qs
