#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/midiinputevent.h"

namespace platform {

// Where MIDI input callbacks put what they receive. The driver's thread only
// pushes; the user-interface thread takes the events into the song.
class MidiInputQueue {
public:
    // Sees each event on the pushing thread before it is queued; it must not
    // block (the pass-through echo uses it, which cannot wait for the queue's
    // reader).
    using Tap = std::function<void(const MidiInputEvent&)>;

    // wake is called on the pushing thread after each push (for example to
    // post a message to the user-interface thread); it may be empty, as may tap.
    explicit MidiInputQueue(std::function<void()> wake = {}, Tap tap = {});

    void Push(MidiInputEvent event);
    // Every queued event, oldest first; the queue is left empty.
    std::vector<MidiInputEvent> TakeAll();
    bool Empty() const;

private:
    mutable std::mutex m_mutex;
    std::deque<MidiInputEvent> m_events;
    std::function<void()> m_wake;
    Tap m_tap;
};

} // namespace platform
