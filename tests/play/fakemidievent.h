#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/musictypes.h"
#include "common/objecttype.h"

namespace qs {
class IPersistable;
class Stave;
class Track;
struct ScoreServices;
} // namespace qs

namespace qs::test {

// A MIDI event object as the player sees one: a status byte, a channel and
// data bytes on a track and stave, of one of the event object types.
struct FakeMidiEventPlace {
    // The channel byte that sends on the track's own channel.
    static constexpr std::uint8_t kTrackChannel = 255;

    ObjectType type{ObjectType::Event};
    Tick tick{0};
    std::uint8_t status{0xB0};
    std::uint8_t channel{kTrackChannel};
    std::vector<std::uint8_t> data;
    std::weak_ptr<Track> track;
    std::weak_ptr<Stave> stave;
};

// The event made with the services and filed in their song.
std::shared_ptr<IPersistable> AddFakeMidiEvent(const ScoreServices& services, const FakeMidiEventPlace& place);

} // namespace qs::test
