/*
 * Supplies what sets a pitch-wheel event apart: its object type, class number, type name, display
 * type and symbol. The constructors hand channel, status and data on to EventImpl.
 */
#include "qscore/objects/pitchwheel.h"

namespace qs {

namespace {

constexpr int kClassNumber = 309;

} // namespace

PitchWheel::PitchWheel(const ScoreServices& services, const std::shared_ptr<Track>& track,
                       const std::shared_ptr<Stave>& stave, Tick tick, std::uint8_t channel, std::uint8_t status,
                       const Data& data)
    : EventImpl(services, track, stave, tick, channel, status, data, ObjectType::PitchWheel)
{}

PitchWheel::PitchWheel(const ScoreServices& services, std::uint8_t status)
    : EventImpl(services, status, ObjectType::PitchWheel)
{}

int PitchWheel::GetClassNumber() const { return kClassNumber; }

std::string PitchWheel::GetTypeName() const { return "PitchWheel"; }

// The copy constructor keeps the track, stave and tick, whereas Clone is given new ones.
std::shared_ptr<IUndoable> PitchWheel::CloneForUndo() const { return std::make_shared<PitchWheel>(*this); }

std::shared_ptr<EventImpl> PitchWheel::Clone(const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
                                             Tick tick) const
{
    // The template argument fixes the concrete class, so the result is a PitchWheel although it is
    // returned as an EventImpl.
    return CloneAs<PitchWheel>(track, stave, tick);
}

DisplayObjectType PitchWheel::GetEventDisplayType() const { return DisplayObjectType::PitchWheel; }

SymbolIndex PitchWheel::GetEventSymbol() const { return SymbolIndex::PITCHWHEEL; }

} // namespace qs
