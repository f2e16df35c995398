/*
 * Hands fed messages to the shared queue, but only between Start and Stop: the input begins
 * stopped, so a message fed before the first Start is dropped, not kept for later. Starting twice
 * is the same as starting once.
 */
#include "testsupport/memorymidiinput.h"

#include <utility>

namespace qs::test {

MemoryMidiInput::MemoryMidiInput(std::shared_ptr<platform::MidiInputQueue> queue) : m_queue(std::move(queue)) {}

bool MemoryMidiInput::Start()
{
    std::lock_guard lock(m_mutex);
    m_started = true;
    return true;
}

void MemoryMidiInput::Stop()
{
    std::lock_guard lock(m_mutex);
    m_started = false;
}

bool MemoryMidiInput::IsStarted() const
{
    std::lock_guard lock(m_mutex);
    return m_started;
}

bool MemoryMidiInput::Feed(std::uint32_t timeMs, std::vector<std::uint8_t> bytes)
{
    // Held while pushing, as a driver finishes its callback before Stop returns.
    std::lock_guard lock(m_mutex);
    if (!m_started) return false;
    m_queue->Push({timeMs, std::move(bytes)});
    return true;
}

} // namespace qs::test
