#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/objects/eventimpl.h"

namespace qs {

// Everything a kind of event adds to EventImpl but its constants: the kind
// names its object type, class number, type name, display type and sign as
// kObjectType, kClassNumber, kTypeName, kDisplayType and kSymbol.
template <class Kind>
class EventKind : public EventImpl {
public:
    EventKind(const ScoreServices& services, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
              Tick tick, std::uint8_t channel, std::uint8_t status, const Data& data)
        : EventImpl(services, track, stave, tick, channel, status, data, Kind::kObjectType)
    {}
    EventKind(const ScoreServices& services, std::uint8_t status) : EventImpl(services, status, Kind::kObjectType) {}

    [[nodiscard]] int GetClassNumber() const override { return Kind::kClassNumber; }
    [[nodiscard]] std::string GetTypeName() const override { return Kind::kTypeName; }
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override
    {
        return std::make_shared<Kind>(static_cast<const Kind&>(*this));
    }
    [[nodiscard]] std::shared_ptr<EventImpl> Clone(const std::shared_ptr<Track>& track,
                                                   const std::shared_ptr<Stave>& stave, Tick tick) const override
    {
        return CloneAs<Kind>(track, stave, tick);
    }
    [[nodiscard]] DisplayObjectType GetEventDisplayType() const override { return Kind::kDisplayType; }
    [[nodiscard]] SymbolIndex GetEventSymbol() const override { return Kind::kSymbol; }
};

} // namespace qs
