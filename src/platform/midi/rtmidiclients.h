#pragma once

#include <RtMidi.h>

#include <exception>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Helpers shared by everything that talks to the ALSA sequencer through RtMidi.
namespace platform::rtmidi {

// The name our clients show in the sequencer's lists.
inline constexpr const char* kClientName = "Quillstave";

// A new ALSA sequencer client, or the reason there is none. RtMidi throws
// from its constructors even when it is given an error callback later.
template <typename Client>
std::expected<std::unique_ptr<Client>, std::string> MakeClient()
{
    try {
        return std::make_unique<Client>(RtMidi::LINUX_ALSA, kClientName);
    } catch (const std::exception& error) {
        return std::unexpected(std::string(error.what()));
    }
}

// The names of the ports the client sees, in the client's order.
std::vector<std::string> PortNames(RtMidi& client);

// The number of the port with that name as the client sees it now.
std::optional<unsigned> FindPort(RtMidi& client, const std::string& name);

} // namespace platform::rtmidi
