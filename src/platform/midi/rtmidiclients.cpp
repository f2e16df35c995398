#include "platform/midi/rtmidiclients.h"

namespace platform::rtmidi {

std::vector<std::string> PortNames(RtMidi& client)
{
    std::vector<std::string> names;
    try {
        const unsigned count = client.getPortCount();
        for (unsigned port = 0; port < count; ++port) names.push_back(client.getPortName(port));
    } catch (const std::exception&) {
        // A port that went away while it was being listed ends the list.
    }
    return names;
}

std::optional<unsigned> FindPort(RtMidi& client, const std::string& name)
{
    const auto names = PortNames(client);
    for (unsigned port = 0; port < names.size(); ++port)
        if (names[port] == name) return port;
    return std::nullopt;
}

} // namespace platform::rtmidi
