#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/musictypes.h"

namespace qs {
class EventImpl;
class INotifier;
class IQSContext;
} // namespace qs

namespace qs::dlg {

// The steps the editors of controller events, channel pressure, pitch wheel
// and system-exclusive messages share around their own fill and convert.

// What the event editors apply after OK, every field already converted and checked.
struct EventEditValues {
    Tick tick{0};
    std::string trackName; // empty: the track stays
    std::vector<std::uint8_t> data;

    friend bool operator==(const EventEditValues&, const EventEditValues&) = default;
};

// The event's data as the channel-event dialogs show it: exactly two bytes,
// the stored ones cut to two or padded with zeros.
[[nodiscard]] std::vector<std::uint8_t> TwoDataBytes(const EventImpl& event);

// Whether an edit may start now: not while the song plays.
[[nodiscard]] bool MayEditEvents(const IQSContext& context);

// Applies the values to the event as one undoable step under the caption:
// the position, the track by name and the bytes, then a refresh of the event.
// False when the event belongs to no song any more.
bool ApplyEventEdit(EventImpl& event, INotifier& notifier, const std::string& caption, const EventEditValues& values);

} // namespace qs::dlg
