/*
 * Supplies the controller event on top of EventImpl, which holds the data and handles edits; the
 * code here adds the object type, the constants and the two ways of copying.
 */
#include "qscore/objects/event.h"

namespace qs {

namespace {

constexpr int kClassNumber = 278;

} // namespace

// EventImpl keeps only the upper four bits of the status, so 0xB3 is stored as 0xB0 and the
// channel has to come in its own argument.
Event::Event(const ScoreServices& services, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
             Tick tick, std::uint8_t channel, std::uint8_t status, const Data& data)
    : EventImpl(services, track, stave, tick, channel, status, data, ObjectType::Event)
{}

Event::Event(const ScoreServices& services, std::uint8_t status) : EventImpl(services, status, ObjectType::Event) {}

int Event::GetClassNumber() const { return kClassNumber; }

std::string Event::GetTypeName() const { return "Event"; }

std::shared_ptr<IUndoable> Event::CloneForUndo() const { return std::make_shared<Event>(*this); }

std::shared_ptr<EventImpl> Event::Clone(const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
                                        Tick tick) const
{
    return CloneAs<Event>(track, stave, tick);
}

DisplayObjectType Event::GetEventDisplayType() const { return DisplayObjectType::MidiEvent; }

SymbolIndex Event::GetEventSymbol() const { return SymbolIndex::MidiEvent; }

} // namespace qs
