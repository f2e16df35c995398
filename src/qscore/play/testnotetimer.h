#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace platform {
class IMidiDevices;
class IMidiOutput;
class ITimer;
} // namespace platform

namespace qs::play {

// The metronome dialog's steady test beat: every half second a click, the
// first of every four the down-beat note, the others the up-beat note.
class TestNoteTimer {
public:
    struct TestNote {
        int channel{0};
        int patch{0};
        int pitch{60};
        int velocity{64};
        int durationMs{10};
    };
    static constexpr int kStarted = 0;
    static constexpr int kTimerFailed = 3;
    static constexpr int kPeriodMs = 500;

    TestNoteTimer(platform::IMidiDevices& devices, std::unique_ptr<platform::ITimer> timer);
    ~TestNoteTimer();
    TestNoteTimer(const TestNoteTimer&) = delete;
    TestNoteTimer& operator=(const TestNoteTimer&) = delete;

    // 0 when started or already running (the notes it runs with stay);
    // 3 when the timer could not start.
    int Start(int device, const TestNote& first, const TestNote& second);
    // Waits for a click under way; always 0.
    int Stop();
    [[nodiscard]] bool IsRunning() const { return m_running; }

private:
    void Tick();

    std::atomic<int> m_count{0};
    platform::IMidiDevices& m_devices;
    std::shared_ptr<platform::IMidiOutput> m_device;
    TestNote m_first;
    TestNote m_second;
    std::unique_ptr<platform::ITimer> m_timer;
    bool m_running{false};
};

} // namespace qs::play
