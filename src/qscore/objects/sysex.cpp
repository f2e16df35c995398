/*
 * Gives the shared event code its system-exclusive kind: both constructors hand ObjectType::SysEx
 * to EventImpl, and the overrides answer with constants or make copies of the same class.
 */
#include "qscore/objects/sysex.h"

namespace qs {

namespace {

constexpr int kClassNumber = 333;

} // namespace

SysEx::SysEx(const ScoreServices& services, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
             Tick tick, std::uint8_t channel, std::uint8_t status, const Data& data)
    : EventImpl(services, track, stave, tick, channel, status, data, ObjectType::SysEx)
{}

SysEx::SysEx(const ScoreServices& services, std::uint8_t status) : EventImpl(services, status, ObjectType::SysEx) {}

int SysEx::GetClassNumber() const { return kClassNumber; }

std::string SysEx::GetTypeName() const { return "SysEx"; }

std::shared_ptr<IUndoable> SysEx::CloneForUndo() const { return std::make_shared<SysEx>(*this); }

std::shared_ptr<EventImpl> SysEx::Clone(const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
                                        Tick tick) const
{
    // Unlike the undo copy, which duplicates the whole event as it stands, this one is made for
    // the track, stave and tick given.
    return CloneAs<SysEx>(track, stave, tick);
}

DisplayObjectType SysEx::GetEventDisplayType() const { return DisplayObjectType::SysEx; }

SymbolIndex SysEx::GetEventSymbol() const { return SymbolIndex::SYSEX; }

} // namespace qs
