#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/musictypes.h"

namespace qs {
class IMusicObjectView;
class INotifier;
class IQSContext;
class MusicObjectImpl;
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
[[nodiscard]] std::vector<std::uint8_t> TwoDataBytes(const IMusicObjectView& event);
// The event's data bytes as stored; none for an object that is no event.
[[nodiscard]] std::vector<std::uint8_t> DataBytes(const IMusicObjectView& event);

// The object when it is an event of the class number's kind (a controller,
// channel pressure, pitch wheel or system-exclusive message); null otherwise.
[[nodiscard]] MusicObjectImpl* EventOfClass(const std::shared_ptr<MusicObjectImpl>& object, int classNumber);

// Whether an edit may start now: not while the song plays.
[[nodiscard]] bool MayEditEvents(const IQSContext& context);

// Applies the values to the event as one undoable step under the caption:
// the position, the track by name and the bytes, then a refresh of the event.
// False when the event belongs to no song any more, or the object is no event.
bool ApplyEventEdit(MusicObjectImpl& event, INotifier& notifier, const std::string& caption,
                    const EventEditValues& values);

} // namespace qs::dlg
