#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string_view>

namespace platform {

// The player's trace: every MIDI message a play run sends, with its time, as
// a line of text, for finding out afterwards what was played when. The file
// is started afresh when the trace is made; only a regular file is taken
// (never a link, a pipe or a device). When it cannot be used the log says why
// and the lines are dropped, as a trace must never stop a run. Each
// line is flushed as it is written, so a crash loses nothing.
class MidiTraceFile {
public:
    explicit MidiTraceFile(const std::filesystem::path& path);

    bool IsOpen() const { return m_stream.is_open() && m_stream.good(); }

    // One line: the time, the status and data bytes in hexadecimal and in
    // decimal, the note when there is one, and whether it is a note-on or off.
    void WriteShort(int timeMs, std::uint32_t packed, std::string_view note);
    // A header line with the length, then the bytes, ten to a line after the first.
    void WriteLong(int timeMs, std::span<const std::uint8_t> bytes);

private:
    void WriteTime(int timeMs);
    // A number in hexadecimal with its 0x, zero-filled to the width; then a
    // blank and the same number in decimal, blank-filled to the width.
    void WriteHexAndDecimal(unsigned value, int width);

    std::ofstream m_stream;
};

} // namespace platform
