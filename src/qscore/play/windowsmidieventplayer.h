#pragma once

#include "qscore/play/imidieventplayer.h"

namespace qs {

class INotifier;

// Sends the messages to the output devices and the reports through the
// notifier; without a notifier the reports go nowhere.
class WindowsMidiEventPlayer final : public IMidiEventPlayer {
public:
    explicit WindowsMidiEventPlayer(INotifier* notifier);

    void NotifyStartRecording() override;
    void NotifyStopped(int reason, int value) override;
    int SendShortMessage(int time, platform::IMidiOutput* device, std::uint32_t message,
                         std::string_view note) override;
    int SendLongMessage(int time, platform::IMidiOutput* device, std::span<const std::uint8_t> bytes) override;
    void NotifyTick(int value1, int value2) override;
    void NotifyEventType4() override;

private:
    INotifier* m_notifier;
};

} // namespace qs
