#pragma once

#include <cstddef>
#include <string>

namespace qs::test {

// Standard MIDI File bytes written out by hand for the tests.

// "MThd", the header length (6 unless given) and format, track count and division.
inline std::string SmfHeader(int format, int tracks, int division, int length = 6)
{
    std::string header("MThd\0\0\0", 7);
    header.push_back(static_cast<char>(length));
    header += {'\0',
               static_cast<char>(format),
               static_cast<char>(tracks >> 8),
               static_cast<char>(tracks),
               static_cast<char>(division >> 8),
               static_cast<char>(division)};
    header.append(static_cast<std::size_t>(length - 6), '\0');
    return header;
}

// "MTrk", the events' length and the events.
inline std::string SmfTrack(const std::string& events)
{
    const std::size_t n = events.size();
    return std::string("MTrk") + static_cast<char>(n >> 24) + static_cast<char>(n >> 16) + static_cast<char>(n >> 8) +
           static_cast<char>(n) + events;
}

// The events as written in the test, whose embedded zero bytes a plain literal would cut.
template <std::size_t N>
std::string Bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

// A delta time (or any number) as a variable-length quantity.
inline std::string Delta(unsigned value)
{
    std::string bytes(1, static_cast<char>(value & 0x7F));
    for (value >>= 7; value != 0; value >>= 7) {
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    }
    return bytes;
}

// A channel message of two data bytes (a note, a controller), after its delta time.
inline std::string ChannelMessage(unsigned delta, int status, int first, int second)
{
    return Delta(delta) + std::string{static_cast<char>(status), static_cast<char>(first), static_cast<char>(second)};
}

// The end of a track, at once.
inline std::string EndOfTrack() { return Bytes("\x00\xFF\x2F\x00"); }

// A tempo meta event (without its delta) of the microseconds a crotchet.
inline std::string TempoEvent(unsigned microseconds)
{
    return std::string("\xFF\x51\x03", 3) + static_cast<char>(microseconds >> 16) +
           static_cast<char>(microseconds >> 8) + static_cast<char>(microseconds);
}

} // namespace qs::test
