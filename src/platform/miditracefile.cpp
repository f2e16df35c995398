#include "platform/miditracefile.h"

#include <iomanip>

#include "common/logger.h"
#include "common/regularfile.h"

namespace platform {

MidiTraceFile::MidiTraceFile(const std::filesystem::path& path)
{
    // The name comes from the settings and is relative to wherever the program
    // was started: a link there must not have its target written over, nor a
    // pipe hold up the play.
    if (const auto problem = qs::StartRegularFile(path)) {
        QS_LOG(error) << "cannot write the player's trace file " << path.string() << ": " << *problem;
        return;
    }
    m_stream.open(path, std::ios::out | std::ios::app);
    // Numbers never depend on the user's locale.
    m_stream.imbue(std::locale::classic());
}

void MidiTraceFile::WriteTime(int timeMs)
{
    m_stream << "time " << std::dec << std::right << std::setfill(' ') << std::setw(8) << timeMs;
}

void MidiTraceFile::WriteHexAndDecimal(unsigned value, int width)
{
    // A zero prints without its 0x, as "0000".
    m_stream << std::hex << std::showbase << std::internal << std::setfill('0') << std::setw(width) << value << ' '
             << std::dec << std::setfill(' ') << std::setw(width) << value;
}

void MidiTraceFile::WriteShort(int timeMs, std::uint32_t packed, std::string_view note)
{
    if (!IsOpen()) return;
    const unsigned status = packed & 0xFF;
    WriteTime(timeMs);
    m_stream << " data ";
    WriteHexAndDecimal(status, 4);
    m_stream << ' ';
    WriteHexAndDecimal((packed >> 8) & 0xFF, 4);
    m_stream << ' ';
    WriteHexAndDecimal((packed >> 16) & 0xFFFF, 6);
    if (!note.empty()) m_stream << "  " << note;
    if ((status & 0xF0) == 0x80) m_stream << " note off";
    if ((status & 0xF0) == 0x90) m_stream << " note on";
    m_stream << std::endl;
}

void MidiTraceFile::WriteLong(int timeMs, std::span<const std::uint8_t> bytes)
{
    if (!IsOpen()) return;
    WriteTime(timeMs);
    m_stream << " data length" << bytes.size() << " sysex" << std::endl;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned byte = bytes[i];
        m_stream << std::hex << std::showbase << std::internal << std::setfill('0') << std::setw(4) << byte
                 << std::setfill(' ') << std::dec << std::setw(4) << ' ' << byte << (i % 10 == 0 ? '\n' : ' ');
    }
    m_stream << std::endl;
}

} // namespace platform
