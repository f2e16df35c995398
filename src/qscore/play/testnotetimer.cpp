/*
 * Plays a repeating click on a MIDI output, paced by the timer handed to the constructor. Start
 * stores the two notes, opens the device and then sets the timer going; each Tick sends one note,
 * and Stop ends the timer and lets the device go. The timer's callback reads the notes, the count
 * and the device, so Start fills them in before the timer runs.
 */
#include "qscore/play/testnotetimer.h"

#include <chrono>

#include "common/logger.h"
#include "platform/imididevices.h"
#include "platform/imidioutput.h"
#include "platform/itimer.h"
#include "qscore/play/testnote.h"

namespace qs::play {

TestNoteTimer::TestNoteTimer(platform::IMidiDevices& devices, std::unique_ptr<platform::ITimer> timer)
    : m_devices(devices),
      m_timer(std::move(timer))
{}

TestNoteTimer::~TestNoteTimer() { Stop(); }

int TestNoteTimer::Start(int device, const TestNote& first, const TestNote& second)
{
    if (m_running) {
        return kStarted;
    }
    m_first = first;
    m_second = second;
    m_count = 0;
    auto output = m_devices.OpenOutput(device);
    if (output) {
        m_device = std::move(*output);
    } else {
        // The beat runs silent: each click reports that it has no output.
        QS_LOG(error) << "test metronome: " << output.error().text;
        m_device.reset();
    }
    // The first click sounds at once, as the button is pressed.
    if (!m_timer ||
        !m_timer->Start(std::chrono::milliseconds(0), std::chrono::milliseconds(kPeriodMs), [this] { Tick(); })) {
        m_device.reset();
        return kTimerFailed;
    }
    m_running = true;
    return kStarted;
}

void TestNoteTimer::Tick()
{
    // The count is read before it rises: clicks 0, 4 and 8 play m_first, clicks 1, 2 and 3 play
    // m_second.
    const TestNote& note = m_count++ % 4 == 0 ? m_first : m_second;
    PlayTestNote(m_device.get(), note.channel, note.patch, note.pitch, note.velocity, note.durationMs);
}

int TestNoteTimer::Stop()
{
    if (!m_running) {
        return 0;
    }
    // The timer ends before the device goes, because Tick uses m_device. m_running is set only
    // after a timer has started, so m_timer is not null here.
    m_timer->Stop();
    m_device.reset();
    m_running = false;
    return 0;
}

} // namespace qs::play
