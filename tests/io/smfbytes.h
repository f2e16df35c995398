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

} // namespace qs::test
