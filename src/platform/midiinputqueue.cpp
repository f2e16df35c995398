/*
 * Hands events from pushing threads to a reader through one locked deque, which the reader empties
 * in a single step.
 */
#include "platform/midiinputqueue.h"

#include <utility>

namespace platform {

MidiInputQueue::MidiInputQueue(std::function<void()> wake, Tap tap) : m_wake(std::move(wake)), m_tap(std::move(tap)) {}

void MidiInputQueue::Push(MidiInputEvent event)
{
    if (m_tap) m_tap(event);
    {
        std::lock_guard lock(m_mutex);
        m_events.push_back(std::move(event));
    }
    // Called with the lock released, so a wake that goes straight to TakeAll does not deadlock.
    if (m_wake) m_wake();
}

std::vector<MidiInputEvent> MidiInputQueue::TakeAll()
{
    std::lock_guard lock(m_mutex);
    std::vector<MidiInputEvent> taken(std::make_move_iterator(m_events.begin()),
                                      std::make_move_iterator(m_events.end()));
    m_events.clear();
    return taken;
}

bool MidiInputQueue::Empty() const
{
    std::lock_guard lock(m_mutex);
    return m_events.empty();
}

} // namespace platform
