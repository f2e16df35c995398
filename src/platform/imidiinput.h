#pragma once

namespace platform {

// An open MIDI input. Between Start and Stop each message received is pushed,
// with its time, to the queue the input was opened with; nothing else happens
// on the driver's thread. After Stop returns no more events arrive, so the
// caller can drain the queue.
class IMidiInput {
public:
    virtual ~IMidiInput() = default;

    virtual bool Start() = 0;
    virtual void Stop() = 0;
};

} // namespace platform
