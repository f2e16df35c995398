#pragma once

#include <cstdint>
#include <vector>

#include "qscleancore/symbolindex.h"

namespace qs {

// What the page shows of a MIDI event object (a controller, channel
// pressure, pitch wheel or system-exclusive message): its data bytes and the
// sign drawn under its label.
class IEventData {
public:
    virtual ~IEventData() = default;

    // The message's data bytes, without the status byte; may be empty.
    [[nodiscard]] virtual const std::vector<std::uint8_t>& GetData() const = 0;
    [[nodiscard]] virtual SymbolIndex GetEventSymbol() const = 0;
};

} // namespace qs
