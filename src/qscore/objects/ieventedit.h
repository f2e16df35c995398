#pragma once

#include <cstdint>
#include <vector>

#include "qscore/base/ieventdata.h"

namespace qs {

// What the event dialogs change on a MIDI event object beyond what the page
// reads, so that their editors compile without the objects' implementation.
// Every event answers it.
class IEventEdit : public IEventData {
public:
    // The new bytes of an event dialog, as one undoable edit.
    virtual void ApplyEditor(const std::vector<std::uint8_t>& data) = 0;
};

} // namespace qs
