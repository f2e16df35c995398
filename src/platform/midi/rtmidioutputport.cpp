/*
 * Opens a named output port and sends MIDI messages to it. Short messages are unpacked from an
 * integer and long ones checked for their framing bytes; both then go through Send, which turns an
 * exception or an error reported to the sink into false.
 */
#include "platform/midi/rtmidioutputport.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "platform/midi/rtmidiclients.h"
#include "platform/midimessage.h"

namespace platform {

namespace {

qs::Error OutputOpenError(const std::string& name, const std::string& reason)
{
    return qs::Error{1, fmt::format("MIDI output \"{}\" cannot be opened: {}", name, reason)};
}

} // namespace

std::expected<std::unique_ptr<IMidiOutput>, qs::Error> RtMidiOutputPort::Open(const std::string& name)
{
    auto client = rtmidi::MakeClient<RtMidiOut>();
    if (!client) return std::unexpected(OutputOpenError(name, client.error()));
    std::unique_ptr<RtMidiOutputPort> port(new RtMidiOutputPort(std::move(*client)));
    // Looked up in the client that will open the port, since the number is valid for that client's
    // current view.
    const auto number = rtmidi::FindPort(*port->m_client, name);
    if (!number) return std::unexpected(OutputOpenError(name, "the port is no longer there"));
    port->m_errors.Clear();
    port->m_client->openPort(*number, rtmidi::kClientName);
    if (port->m_errors.Failed() || !port->m_client->isPortOpen())
        return std::unexpected(OutputOpenError(name, port->m_errors.Text()));
    return port;
}

RtMidiOutputPort::RtMidiOutputPort(std::unique_ptr<RtMidiOut> client) : m_client(std::move(client))
{
    m_errors.Attach(*m_client);
}

bool RtMidiOutputPort::SendShort(std::uint32_t packed)
{
    const auto status = static_cast<std::uint8_t>(packed & 0xFF);
    const int length = ShortMessageLength(status);
    if (length == 0) return false;
    // The status is the lowest byte, so 0x643C90 becomes 90 3C 64. The length found from the
    // status decides how many of the three are sent.
    const std::array<std::uint8_t, 3> bytes{status, static_cast<std::uint8_t>((packed >> 8) & 0xFF),
                                            static_cast<std::uint8_t>((packed >> 16) & 0xFF)};
    return Send(bytes.data(), static_cast<std::size_t>(length));
}

bool RtMidiOutputPort::SendLong(std::span<const std::uint8_t> bytes)
{
    // The size is tested first because front and back of an empty span are undefined. F0 and F7
    // are sent along with the body.
    if (bytes.size() < 2 || bytes.front() != 0xF0 || bytes.back() != 0xF7) return false;
    return Send(bytes.data(), bytes.size());
}

void RtMidiOutputPort::Reset()
{
    // What a reset of a hardware port does: lift the sustain pedal and turn
    // every note off, on every channel.
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        // The channel sits in the low four bits, so channel 5 gives status 0xB5. The pedal is
        // lifted first, as a held pedal can keep notes sounding after they are turned off. Results
        // are ignored, so one failed send does not stop the rest.
        SendShort(PackShortMessage(static_cast<std::uint8_t>(0xB0 | channel), 64, 0));
        SendShort(PackShortMessage(static_cast<std::uint8_t>(0xB0 | channel), 123, 0));
    }
}

bool RtMidiOutputPort::Send(const std::uint8_t* bytes, std::size_t size)
{
    // Without this, one failed send would make every later one look failed.
    m_errors.Clear();
    try {
        m_client->sendMessage(bytes, size);
    } catch (const std::exception&) {
        return false;
    }
    return !m_errors.Failed();
}

} // namespace platform
