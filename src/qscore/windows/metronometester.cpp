/*
 * Plays test notes without holding up the caller, except when one is asked for while the last
 * still sounds. The single note runs in a std::async task that uses this object, while the click
 * belongs to a timer that is made at the first start and then reused.
 */
#include "qscore/windows/metronometester.h"

#include "platform/threadtimer.h"
#include "qscore/play/testnote.h"
#include "qscore/play/testnotetimer.h"

namespace qs {
namespace {

play::TestNoteTimer::TestNote TimerNote(const dlg::MetronomeNote& note)
{
    return {note.channel, note.patch, note.pitch, note.velocity, note.durationMs};
}

} // namespace

MetronomeTester::MetronomeTester(platform::IMidiDevices& devices) : m_devices(devices) {}

MetronomeTester::~MetronomeTester()
{
    StopClick();
    // The task reads m_devices through this object, so it has to end before the members go.
    if (m_lastNote.valid()) m_lastNote.wait();
}

void MetronomeTester::PlayNote(int device, const dlg::MetronomeNote& note, std::function<void()> done)
{
    // Notes never overlap: a second call blocks here until the first has ended.
    if (m_lastNote.valid()) m_lastNote.wait();
    m_lastNote = std::async(std::launch::async, [this, device, note, done = std::move(done)] {
        (void)PlayTestNoteOnDevice(m_devices, device, note.channel, note.patch, note.pitch, note.velocity,
                                   note.durationMs, done);
    });
}

bool MetronomeTester::StartClick(int device, const dlg::MetronomeNote& down, const dlg::MetronomeNote& up)
{
    if (!m_click) m_click = std::make_unique<play::TestNoteTimer>(m_devices, std::make_unique<platform::ThreadTimer>());
    return m_click->Start(device, TimerNote(down), TimerNote(up)) == play::TestNoteTimer::kStarted;
}

void MetronomeTester::StopClick()
{
    if (m_click) (void)m_click->Stop();
}

} // namespace qs
