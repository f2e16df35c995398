#pragma once

#include <filesystem>

#include "platform/miditracefile.h"
#include "qscore/play/imidieventplayer.h"

namespace qs {

// Writes every message of a run as a line of a trace file, for finding out
// afterwards what was played when; it reports nothing.
class FileMidiEventPlayer final : public IMidiEventPlayer {
public:
    explicit FileMidiEventPlayer(const std::filesystem::path& fileName);

    void NotifyStartRecording() override {}
    void NotifyStopped(int /*reason*/, int /*value*/) override {}
    int SendShortMessage(int time, platform::IMidiOutput* device, std::uint32_t message,
                         std::string_view note) override;
    int SendLongMessage(int time, platform::IMidiOutput* device, std::span<const std::uint8_t> bytes) override;
    void NotifyTick(int /*value1*/, int /*value2*/) override {}
    void NotifyEventType4() override {}

private:
    platform::MidiTraceFile m_trace;
};

} // namespace qs
