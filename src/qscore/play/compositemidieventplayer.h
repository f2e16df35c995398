#pragma once

#include <memory>

#include "qscore/play/imidieventplayer.h"

namespace qs {

// Passes every call on to two event players, the first first: the device
// hears a message before the trace writes it.
class CompositeMidiEventPlayer final : public IMidiEventPlayer {
public:
    CompositeMidiEventPlayer(std::shared_ptr<IMidiEventPlayer> first, std::shared_ptr<IMidiEventPlayer> second);

    void NotifyStartRecording() override;
    void NotifyStopped(int reason, int value) override;
    int SendShortMessage(int time, platform::IMidiOutput* device, std::uint32_t message,
                         std::string_view note) override;
    int SendLongMessage(int time, platform::IMidiOutput* device, std::span<const std::uint8_t> bytes) override;
    void NotifyTick(int value1, int value2) override;
    void NotifyEventType4() override;

private:
    std::shared_ptr<IMidiEventPlayer> m_first;
    std::shared_ptr<IMidiEventPlayer> m_second;
};

} // namespace qs
