/*
 * Lists and opens the sequencer's ports, looking for the device path before each operation.
 * Listing goes through one client per direction that is kept between calls, while opening hands
 * over to the port classes, which make a client for each port.
 */
#include "platform/midi/alsamidiports.h"

#include <RtMidi.h>

#include <system_error>
#include <utility>

#include "common/logger.h"
#include "platform/midi/rtmidiclients.h"
#include "platform/midi/rtmidiinputport.h"
#include "platform/midi/rtmidioutputport.h"

namespace platform {

namespace {

// A lister made on first use; none when the sequencer cannot be reached.
template <typename Client>
std::vector<std::string> ListPorts(std::unique_ptr<Client>& lister)
{
    // A failed attempt leaves the lister empty, so the next call tries again; once made, the same
    // client serves every later listing.
    if (!lister) {
        auto client = rtmidi::MakeClient<Client>();
        if (!client) {
            QS_LOG(warning) << "the ALSA sequencer cannot be reached: " << client.error();
            return {};
        }
        lister = std::move(*client);
    }
    return rtmidi::PortNames(*lister);
}

qs::Error NoSequencer(const std::string& name)
{
    return qs::Error{1, "MIDI port \"" + name + "\" cannot be opened: there is no ALSA sequencer"};
}

} // namespace

AlsaMidiPorts::AlsaMidiPorts(std::filesystem::path sequencer) : m_sequencer(std::move(sequencer)) {}

// Defined here because the header only forward-declares the RtMidi classes, and unique_ptr needs
// the complete types to delete them.
AlsaMidiPorts::~AlsaMidiPorts() = default;

bool AlsaMidiPorts::HasSequencer() const
{
    // Checked first, so that a machine without sound neither waits for nor
    // prints the sequencer's own complaints.
    std::error_code error;
    // With an error code given, a path that cannot be examined yields false instead of an
    // exception, and so counts as no sequencer.
    return std::filesystem::exists(m_sequencer, error);
}

std::vector<std::string> AlsaMidiPorts::OutputNames()
{
    if (!HasSequencer()) return {};
    return ListPorts(m_outputLister);
}

std::vector<std::string> AlsaMidiPorts::InputNames()
{
    if (!HasSequencer()) return {};
    return ListPorts(m_inputLister);
}

std::expected<std::unique_ptr<IMidiOutput>, qs::Error> AlsaMidiPorts::OpenOutput(const std::string& name)
{
    if (!HasSequencer()) return std::unexpected(NoSequencer(name));
    return RtMidiOutputPort::Open(name);
}

std::expected<std::unique_ptr<IMidiInput>, qs::Error> AlsaMidiPorts::OpenInput(const std::string& name,
                                                                               std::shared_ptr<MidiInputQueue> queue)
{
    if (!HasSequencer()) return std::unexpected(NoSequencer(name));
    return RtMidiInputPort::Open(name, std::move(queue));
}

} // namespace platform
