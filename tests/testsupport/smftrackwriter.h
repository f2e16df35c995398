#pragma once

// The bytes of a Standard MIDI File as the tests' generators write them:
// track chunks of events put in order by tick and rank, in running status
// where the generator chooses it, and the header that holds them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qs::test {

class SmfTrackWriter {
public:
    // An event's bytes with its status byte; at one tick the lower rank comes first, then the order of adding.
    void Add(std::int64_t tick, int rank, std::string bytes);
    void Add(std::int64_t tick, int rank, const std::vector<std::uint8_t>& bytes);
    void Absorb(const SmfTrackWriter& other);
    [[nodiscard]] std::int64_t LastTick() const;

    // The chunk, ending with its end-of-track event at end or at its last
    // event. A channel message of the status before it leaves its status out
    // when omitStatus says so; it is asked only then.
    [[nodiscard]] std::string Chunk(std::int64_t end, const std::function<bool()>& omitStatus) const;

private:
    struct Event {
        std::int64_t tick{0};
        int rank{0};
        int place{0};
        std::string bytes;
    };
    std::vector<Event> m_events;
};

[[nodiscard]] std::string SmfVariableLength(std::uint32_t value);
[[nodiscard]] std::string SmfFileBytes(int format, int division, const std::vector<std::string>& chunks);

} // namespace qs::test
