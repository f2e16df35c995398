/*
 * Opens a named input port and passes its messages to a shared queue. Open builds the port object
 * before the connection, because the callback needs its address, and returns it stopped; what
 * arrives before Start is dropped. The mutex covers the started flag and start time, which
 * RtMidi's thread reads while other threads may change them.
 */
#include "platform/midi/rtmidiinputport.h"

#include <fmt/format.h>

#include <utility>

#include "platform/midi/rtmidiclients.h"

namespace platform {

namespace {

qs::Error InputOpenError(const std::string& name, const std::string& reason)
{
    return qs::Error{1, fmt::format("MIDI input \"{}\" cannot be opened: {}", name, reason)};
}

} // namespace

std::expected<std::unique_ptr<IMidiInput>, qs::Error> RtMidiInputPort::Open(const std::string& name,
                                                                            std::shared_ptr<MidiInputQueue> queue)
{
    if (!queue) return std::unexpected(InputOpenError(name, "there is nowhere to put what it receives"));
    auto client = rtmidi::MakeClient<RtMidiIn>();
    if (!client) return std::unexpected(InputOpenError(name, client.error()));
    // From here on an early return destroys the port, whose destructor closes the client.
    std::unique_ptr<RtMidiInputPort> port(new RtMidiInputPort(std::move(*client), std::move(queue)));
    const auto number = rtmidi::FindPort(*port->m_client, name);
    if (!number) return std::unexpected(InputOpenError(name, "the port is no longer there"));
    // System-exclusive messages reach the queue whole. Clock and active
    // sensing, which come many times a second and carry no music, do not.
    port->m_client->ignoreTypes(false, true, true);
    // Returning the unique_ptr does not move the object it points to, so this address holds until
    // the destructor cancels the callback.
    port->m_client->setCallback(&RtMidiInputPort::Receive, port.get());
    // Errors from the steps before are forgotten, so that a failure seen below belongs to the
    // opening.
    port->m_errors.Clear();
    port->m_client->openPort(*number, rtmidi::kClientName);
    if (port->m_errors.Failed() || !port->m_client->isPortOpen())
        return std::unexpected(InputOpenError(name, port->m_errors.Text()));
    return port;
}

RtMidiInputPort::RtMidiInputPort(std::unique_ptr<RtMidiIn> client, std::shared_ptr<MidiInputQueue> queue)
    : m_client(std::move(client)),
      m_queue(std::move(queue))
{
    m_errors.Attach(*m_client);
}

RtMidiInputPort::~RtMidiInputPort()
{
    // Closing ends RtMidi's thread, so no callback can reach a half-destroyed port.
    Stop();
    // Called without holding m_mutex: closing waits for RtMidi's thread, which may itself be
    // waiting for that mutex in Receive.
    m_client->closePort();
    m_client->cancelCallback();
}

bool RtMidiInputPort::Start()
{
    std::lock_guard lock(m_mutex);
    if (!m_client->isPortOpen()) return false;
    m_started = true;
    // Starting again sets the clock back to zero.
    m_startTime = std::chrono::steady_clock::now();
    return true;
}

void RtMidiInputPort::Stop()
{
    std::lock_guard lock(m_mutex);
    m_started = false;
}

void RtMidiInputPort::Receive(double, std::vector<unsigned char>* message, void* port)
{
    auto* self = static_cast<RtMidiInputPort*>(port);
    if (message == nullptr || message->empty()) return;
    std::lock_guard lock(self->m_mutex);
    if (!self->m_started) return;
    // Whole milliseconds, rounded down: a message 1.5 s after Start is stamped 1500.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - self->m_startTime);
    self->m_queue->Push(MidiInputEvent{static_cast<std::uint32_t>(elapsed.count()), *message});
}

} // namespace platform
