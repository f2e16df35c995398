/*
 * Supplies the channel pressure event on top of EventImpl. Both constructors pass that base the
 * object type, and the base keeps the data bytes; the other methods answer constants or make
 * copies.
 */
#include "qscore/objects/channelpressure.h"

namespace qs {

namespace {

constexpr int kClassNumber = 270;

} // namespace

ChannelPressure::ChannelPressure(const ScoreServices& services, const std::shared_ptr<Track>& track,
                                 const std::shared_ptr<Stave>& stave, Tick tick, std::uint8_t channel,
                                 std::uint8_t status, const Data& data)
    : EventImpl(services, track, stave, tick, channel, status, data, ObjectType::ChannelPressure)
{}

ChannelPressure::ChannelPressure(const ScoreServices& services, std::uint8_t status)
    : EventImpl(services, status, ObjectType::ChannelPressure)
{}

int ChannelPressure::GetClassNumber() const { return kClassNumber; }

std::string ChannelPressure::GetTypeName() const { return "ChannelPressure"; }

// The copy constructor keeps the place and every setting, as an undo copy needs.
std::shared_ptr<IUndoable> ChannelPressure::CloneForUndo() const { return std::make_shared<ChannelPressure>(*this); }

std::shared_ptr<EventImpl> ChannelPressure::Clone(const std::shared_ptr<Track>& track,
                                                  const std::shared_ptr<Stave>& stave, Tick tick) const
{
    // Goes through the full constructor, so channel, status and data carry over while play offsets
    // and the x adjustment start at 0 again.
    return CloneAs<ChannelPressure>(track, stave, tick);
}

DisplayObjectType ChannelPressure::GetEventDisplayType() const { return DisplayObjectType::ChannelPressure; }

SymbolIndex ChannelPressure::GetEventSymbol() const { return SymbolIndex::CHANNELPRESSURE; }

} // namespace qs
