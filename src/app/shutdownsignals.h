#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace qs {

// Turns SIGINT and SIGTERM into a call on the user-interface thread, so the
// program ends through the same path as when its window is closed. One at a time.
class ShutdownSignals {
public:
    explicit ShutdownSignals(std::function<void()> onSignal);
    ~ShutdownSignals();
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;

private:
    std::function<void()> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace qs
