#pragma once

#include <RtMidi.h>

#include <chrono>
#include <expected>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/error.h"
#include "platform/imidiinput.h"
#include "platform/midi/rtmidierrorsink.h"
#include "platform/midiinputqueue.h"

namespace platform {

// An open ALSA sequencer input port, through an RtMidi client of its own.
// RtMidi calls back on its own thread; the callback only queues the message
// with its time since Start, and only between Start and Stop.
class RtMidiInputPort : public IMidiInput {
public:
    static std::expected<std::unique_ptr<IMidiInput>, qs::Error> Open(const std::string& name,
                                                                      std::shared_ptr<MidiInputQueue> queue);
    ~RtMidiInputPort() override;

    bool Start() override;
    void Stop() override;

private:
    RtMidiInputPort(std::unique_ptr<RtMidiIn> client, std::shared_ptr<MidiInputQueue> queue);
    static void Receive(double timeStamp, std::vector<unsigned char>* message, void* port);

    std::unique_ptr<RtMidiIn> m_client;
    RtMidiErrorSink m_errors;
    std::shared_ptr<MidiInputQueue> m_queue;
    std::mutex m_mutex; // held by the callback while it queues, so Stop waits for it
    bool m_started{false};
    std::chrono::steady_clock::time_point m_startTime;
};

} // namespace platform
