#pragma once

#include <RtMidi.h>

#include <expected>
#include <memory>
#include <string>

#include "common/error.h"
#include "platform/imidioutput.h"
#include "platform/midi/rtmidierrorsink.h"

namespace platform {

// An open ALSA sequencer output port, through an RtMidi client of its own.
class RtMidiOutputPort : public IMidiOutput {
public:
    // The port with that name, opened; an error when there is none or it
    // cannot be opened.
    static std::expected<std::unique_ptr<IMidiOutput>, qs::Error> Open(const std::string& name);

    bool SendShort(std::uint32_t packed) override;
    bool SendLong(std::span<const std::uint8_t> bytes) override;
    void Reset() override;
    [[nodiscard]] bool IsHeard() const override { return true; }
    // A sequencer port has no message that loads patches ahead.
    bool CachePatches(int /*bank*/, const PatchCache& /*patches*/, bool /*drums*/) override { return false; }

private:
    explicit RtMidiOutputPort(std::unique_ptr<RtMidiOut> client);
    bool Send(const std::uint8_t* bytes, std::size_t size);

    std::unique_ptr<RtMidiOut> m_client;
    RtMidiErrorSink m_errors;
};

} // namespace platform
