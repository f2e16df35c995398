#pragma once

#include <future>
#include <memory>

#include "qscore/editors/settings/imetronometester.h"

namespace platform {
class IMidiDevices;
} // namespace platform

namespace qs {

namespace play {
class TestNoteTimer;
} // namespace play

// Plays the Metronome dialog's tests on the program's MIDI devices: a single
// note on a thread of its own, the running click on the test-note timer.
// Going away it stops the click and waits for a note still sounding.
class MetronomeTester : public dlg::IMetronomeTester {
public:
    explicit MetronomeTester(platform::IMidiDevices& devices);
    ~MetronomeTester() override;
    MetronomeTester(const MetronomeTester&) = delete;
    MetronomeTester& operator=(const MetronomeTester&) = delete;

    void PlayNote(int device, const dlg::MetronomeNote& note, std::function<void()> done) override;
    bool StartClick(int device, const dlg::MetronomeNote& down, const dlg::MetronomeNote& up) override;
    void StopClick() override;

private:
    platform::IMidiDevices& m_devices;
    std::future<void> m_lastNote;
    std::unique_ptr<play::TestNoteTimer> m_click;
};

} // namespace qs
