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
    // wake is called on the pushing thread after each push (for example to
    // post a message to the user-interface thread); it may be empty.
    explicit MidiInputQueue(std::function<void()> wake = {});

    void Push(MidiInputEvent event);
    // Every queued event, oldest first; the queue is left empty.
    std::vector<MidiInputEvent> TakeAll();
    bool Empty() const;

private:
    mutable std::mutex m_mutex;
    std::deque<MidiInputEvent> m_events;
    std::function<void()> m_wake;
};

} // namespace platform
