/*
 * Sends incoming channel messages straight on to an output that can be set or taken away from
 * another thread meanwhile.
 */
#include "qscore/play/passthroughecho.h"

#include <cstdint>

#include "platform/imidioutput.h"
#include "platform/midiinputevent.h"
#include "qscore/play/playmutexes.h"

namespace qs {

void PassThroughEcho::SetOutput(std::shared_ptr<platform::IMidiOutput> output)
{
    std::lock_guard lock(m_mutex);
    m_output = std::move(output);
}

bool PassThroughEcho::HasOutput() const
{
    std::lock_guard lock(m_mutex);
    return m_output != nullptr;
}

void PassThroughEcho::Echo(const platform::MidiInputEvent& event)
{
    // Only one to three bytes with a status of 0x80 to 0xEF pass; system messages are dropped.
    if (event.bytes.empty() || event.bytes.size() > 3 || event.bytes[0] < 0x80 || event.bytes[0] >= 0xF0) return;
    std::shared_ptr<platform::IMidiOutput> output;
    {
        std::lock_guard lock(m_mutex);
        // The copy keeps the output alive during the send, and m_mutex is released before the play
        // mutex is taken, so the two are never held together here.
        output = m_output;
    }
    if (!output) return;
    std::uint32_t packed = 0;
    // The first byte goes lowest: 90 3C 64 becomes 0x643C90.
    for (std::size_t i = 0; i < event.bytes.size(); ++i) packed |= std::uint32_t{event.bytes[i]} << (8U * i);
    // The play timer may be sending to the same device: one sender at a time.
    std::lock_guard play(play::PlayMutex());
    output->SendShort(packed);
}

} // namespace qs
