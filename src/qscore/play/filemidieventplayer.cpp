/*
 * Hands each message, short or long, to one trace file with its time and leaves the device unused;
 * both senders return 0 once the trace call comes back, so callers get no result from the write
 * itself.
 */
#include "qscore/play/filemidieventplayer.h"

namespace qs {

FileMidiEventPlayer::FileMidiEventPlayer(const std::filesystem::path& fileName) : m_trace(fileName) {}

int FileMidiEventPlayer::SendShortMessage(int time, platform::IMidiOutput* /*device*/, std::uint32_t message,
                                          std::string_view note)
{
    m_trace.WriteShort(time, message, note);
    return 0;
}

int FileMidiEventPlayer::SendLongMessage(int time, platform::IMidiOutput* /*device*/,
                                         std::span<const std::uint8_t> bytes)
{
    m_trace.WriteLong(time, bytes);
    return 0;
}

} // namespace qs
