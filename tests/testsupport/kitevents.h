#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/musictypes.h"
#include "common/objecttype.h"

namespace qs {
class IMusicObjectView;
class ObjectList;
class Stave;
class Track;
struct ScoreServices;
} // namespace qs

namespace qs::test {

// A MIDI event object as a test files or reads it: its kind (Event,
// PitchWheel, ChannelPressure, SysEx), tick, channel (255: its track's),
// status byte, data bytes without the status, and owners.
struct EventRecord {
    ObjectType kind{ObjectType::Event};
    Tick tick{0};
    std::uint8_t channel{0};
    std::uint8_t status{0};
    std::vector<std::uint8_t> data;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;

    // The data byte at the index, 0 when the message lacks it.
    [[nodiscard]] std::uint8_t DataByte(std::size_t index) const { return index < data.size() ? data[index] : 0; }
};

// The event made and filed in the services' song, for a test that saves or
// plays events without building against their classes;
// std::invalid_argument for a kind that is no event.
std::shared_ptr<IMusicObjectView> AddEvent(const ScoreServices& services, const EventRecord& event);
// The events of a song list in list order.
[[nodiscard]] std::vector<EventRecord> EventsIn(const ObjectList& list);

} // namespace qs::test
