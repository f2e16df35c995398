/*
 * Collects events in the order of adding and sorts a copy of them only when a chunk is written, so
 * a writer can be added to and written again. Chunk turns absolute ticks into delta times, and
 * SmfFileBytes sets the finished chunks behind a header.
 */
#include "testsupport/smftrackwriter.h"

#include <algorithm>
#include <tuple>

namespace qs::test {

void SmfTrackWriter::Add(std::int64_t tick, int rank, std::string bytes)
{
    // The place is the number of events so far, which settles ties of tick and rank by order of
    // adding.
    m_events.push_back({tick, rank, static_cast<int>(m_events.size()), std::move(bytes)});
}

void SmfTrackWriter::Add(std::int64_t tick, int rank, const std::vector<std::uint8_t>& bytes)
{
    Add(tick, rank, std::string(bytes.begin(), bytes.end()));
}

void SmfTrackWriter::Absorb(const SmfTrackWriter& other)
{
    // Going through Add gives the events new places, after those already here at the same tick and
    // rank.
    for (const Event& event : other.m_events) Add(event.tick, event.rank, event.bytes);
}

std::int64_t SmfTrackWriter::LastTick() const
{
    std::int64_t last = 0;
    for (const Event& event : m_events) last = std::max(last, event.tick);
    return last;
}

std::string SmfTrackWriter::Chunk(std::int64_t end, const std::function<bool()>& omitStatus) const
{
    auto events = m_events;
    std::ranges::stable_sort(events, {}, [](const Event& e) { return std::tuple(e.tick, e.rank, e.place); });
    std::string body;
    std::int64_t last = 0;
    char running = 0;
    for (const Event& event : events) {
        body += SmfVariableLength(static_cast<std::uint32_t>(event.tick - last));
        last = event.tick;
        // An event needs at least its status byte, as front() of an empty string is undefined.
        const char status = event.bytes.front();
        const bool channelMessage = static_cast<std::uint8_t>(status) < 0xF0;
        const bool omit = channelMessage && status == running && omitStatus();
        body.append(event.bytes.begin() + (omit ? 1 : 0), event.bytes.end());
        // Bytes from 0xF0 up end the running status, so the next channel message writes its status
        // in full.
        running = channelMessage ? status : 0;
    }
    // An end before the last event gives a delta of 0: end 960 after an event at 1000 becomes
    // max(960, 1000) - 1000.
    body += SmfVariableLength(static_cast<std::uint32_t>(std::max(end, last) - last));
    // The explicit length keeps the closing zero byte, at which a plain literal would stop.
    body += std::string("\xFF\x2F\x00", 3);
    const std::size_t n = body.size();
    // The length goes high byte first and counts the body alone, without these eight bytes.
    return std::string("MTrk") + static_cast<char>(n >> 24) + static_cast<char>(n >> 16) + static_cast<char>(n >> 8) +
           static_cast<char>(n) + body;
}

std::string SmfVariableLength(std::uint32_t value)
{
    // The last byte has its top bit clear and those put before it have it set: 480 gives 0x60,
    // then 480 >> 7 = 3 gives 0x83, so the bytes are 83 60.
    std::string bytes(1, static_cast<char>(value & 0x7F));
    for (value >>= 7; value != 0; value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

std::string SmfFileBytes(int format, int division, const std::vector<std::string>& chunks)
{
    // The ninth byte is the high byte of the format, so only the low byte is added next.
    std::string bytes("MThd\0\0\0\x06\0", 9);
    bytes += static_cast<char>(format);
    bytes += static_cast<char>(chunks.size() >> 8);
    bytes += static_cast<char>(chunks.size());
    bytes += static_cast<char>(division >> 8);
    bytes += static_cast<char>(division);
    for (const auto& chunk : chunks) bytes += chunk;
    return bytes;
}

} // namespace qs::test
