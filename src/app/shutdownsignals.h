#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class QSocketNotifier;

namespace qs {

// Turns SIGINT, SIGTERM and SIGHUP into a call on the user-interface thread, so the
// program ends through the same path as when its window is closed. A window
// thread that is busy (or stuck) cannot take that call: a watcher thread
// gives it a short grace, and when the call has not run by then it ends the
// process by the signal, without the saves of a normal exit, which are not
// safe from another thread while the window thread works on. The call may
// ask (save the changes?) and keep the program; a second signal ends the
// process at once the same way, so that a session stop is never ignored.
class ShutdownSignals {
public:
    static constexpr std::chrono::seconds kGrace{10};

    explicit ShutdownSignals(std::function<void()> onSignal);
    ~ShutdownSignals();
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;

private:
    // On the user-interface thread: takes the signal and tells the watcher.
    void Answer();
    // On the watcher thread: waits for signals and for their answers.
    void Watch() const;

    std::function<void()> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::thread m_watcher;
};

} // namespace qs
