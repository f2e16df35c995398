/*
 * Fans each call out to two event players in a fixed order, passing the arguments on unchanged. It
 * keeps no state of its own besides the two shared pointers.
 */
#include "qscore/play/compositemidieventplayer.h"

namespace qs {

// Neither pointer may be null, since every call dereferences both without a check. Shared
// ownership keeps both players alive as long as this object.
CompositeMidiEventPlayer::CompositeMidiEventPlayer(std::shared_ptr<IMidiEventPlayer> first,
                                                   std::shared_ptr<IMidiEventPlayer> second)
    : m_first(std::move(first)),
      m_second(std::move(second))
{}

void CompositeMidiEventPlayer::NotifyStartRecording()
{
    m_first->NotifyStartRecording();
    m_second->NotifyStartRecording();
}

void CompositeMidiEventPlayer::NotifyStopped(int reason, int value)
{
    m_first->NotifyStopped(reason, value);
    m_second->NotifyStopped(reason, value);
}

int CompositeMidiEventPlayer::SendShortMessage(int time, platform::IMidiOutput* device, std::uint32_t message,
                                               std::string_view note)
{
    // The first player's result is dropped and the caller gets the second's, so swapping the two
    // changes what is reported as well as the order.
    m_first->SendShortMessage(time, device, message, note);
    return m_second->SendShortMessage(time, device, message, note);
}

int CompositeMidiEventPlayer::SendLongMessage(int time, platform::IMidiOutput* device,
                                              std::span<const std::uint8_t> bytes)
{
    m_first->SendLongMessage(time, device, bytes);
    return m_second->SendLongMessage(time, device, bytes);
}

void CompositeMidiEventPlayer::NotifyTick(int value1, int value2)
{
    m_first->NotifyTick(value1, value2);
    m_second->NotifyTick(value1, value2);
}

void CompositeMidiEventPlayer::NotifyEventType4()
{
    m_first->NotifyEventType4();
    m_second->NotifyEventType4();
}

} // namespace qs
