#pragma once

#include <cstdint>
#include <vector>

#include "common/displayobjecttype.h"
#include "qscleancore/symbolindex.h"

namespace qs {

// What the page shows of a MIDI event object (a controller, channel
// pressure, pitch wheel or system-exclusive message): its data bytes and the
// sign drawn under its label, and the part type its kind is drawn with.
class IEventData {
public:
    virtual ~IEventData() = default;

    // The message's data bytes, without the status byte; may be empty.
    [[nodiscard]] virtual const std::vector<std::uint8_t>& GetData() const = 0;
    [[nodiscard]] virtual SymbolIndex GetEventSymbol() const = 0;
    [[nodiscard]] virtual DisplayObjectType GetEventDisplayType() const = 0;
};

} // namespace qs
