/*
 * Passes a player's MIDI messages to an output device and its progress reports to a notifier as
 * typed events. The two paths are independent: the send methods use only the device given with the
 * call, the report methods only m_notifier. The notifier is held as a plain pointer, so it must
 * outlive the player.
 */
#include "qscore/play/windowsmidieventplayer.h"

#include "common/eventtype.h"
#include "platform/imidioutput.h"
#include "qscleancore/inotifier.h"

namespace qs {

namespace {

// The report no listener acts on has no name among the event types.
constexpr auto kEventType4 = static_cast<EventType>(4);

} // namespace

WindowsMidiEventPlayer::WindowsMidiEventPlayer(INotifier* notifier) : m_notifier(notifier) {}

void WindowsMidiEventPlayer::NotifyStartRecording()
{
    if (m_notifier != nullptr) {
        m_notifier->Notify(EventType::CountInOver, 0, 0);
    }
}

void WindowsMidiEventPlayer::NotifyStopped(int reason, int value)
{
    if (m_notifier != nullptr) {
        m_notifier->Notify(EventType::Stopped, reason, value);
    }
}

int WindowsMidiEventPlayer::SendShortMessage(int /*time*/, platform::IMidiOutput* device, std::uint32_t message,
                                             std::string_view /*note*/)
{
    // The result is 0 for a message sent and 1 when there is no device or the device refuses it.
    // The time and the note text play no part.
    return device != nullptr && device->SendShort(message) ? 0 : 1;
}

int WindowsMidiEventPlayer::SendLongMessage(int /*time*/, platform::IMidiOutput* device,
                                            std::span<const std::uint8_t> bytes)
{
    return device != nullptr && device->SendLong(bytes) ? 0 : 1;
}

void WindowsMidiEventPlayer::NotifyTick(int value1, int value2)
{
    if (m_notifier != nullptr) {
        m_notifier->Notify(EventType::Position, value1, value2);
    }
}

void WindowsMidiEventPlayer::NotifyEventType4()
{
    if (m_notifier != nullptr) {
        m_notifier->Notify(kEventType4, 0, 0);
    }
}

} // namespace qs
