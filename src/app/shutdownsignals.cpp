#include "app/shutdownsignals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace qs {
namespace {

// The signals that ask the program to end. A hang-up (the terminal or the
// session that started the program is gone) would otherwise end it at once,
// losing unsaved changes and settings.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the watcher reads besides signal numbers.
constexpr unsigned char kStopWatching = 0;
constexpr unsigned char kAnswered = 0xFF;

// The signal handler may only write to descriptors: the window's loop reads
// one pipe, the watcher thread the other.
int g_windowPipe[2]{-1, -1};
int g_watchPipe[2]{-1, -1};

void Send(int fd, unsigned char byte) { [[maybe_unused]] const auto written = ::write(fd, &byte, 1); }

void OnSignal(int signal)
{
    const int saved = errno;
    // The watcher hears first, so that on its pipe the answer always comes after the signal.
    Send(g_watchPipe[1], static_cast<unsigned char>(signal));
    Send(g_windowPipe[1], static_cast<unsigned char>(signal));
    errno = saved;
}

void MakePipe(int (&fds)[2])
{
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no signal pipe");
    // A handler never waits on a full pipe, nor the window on an empty one.
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
}

void ClosePipe(int (&fds)[2])
{
    for (int& fd : fds) {
        ::close(fd);
        fd = -1;
    }
}

void SetHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

// Ends the process the way the signal would have without a handler.
[[noreturn]] void EndBySignal(int signal)
{
    SetHandler(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal);
}

} // namespace

ShutdownSignals::ShutdownSignals(std::function<void()> onSignal) : m_onSignal(std::move(onSignal))
{
    MakePipe(g_windowPipe);
    MakePipe(g_watchPipe);
    m_notifier = std::make_unique<QSocketNotifier>(g_windowPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { Answer(); });
    m_watcher = std::thread([this] { Watch(); });
    for (const int signal : kEndingSignals) SetHandler(signal, OnSignal);
}

ShutdownSignals::~ShutdownSignals()
{
    for (const int signal : kEndingSignals) SetHandler(signal, SIG_DFL);
    Send(g_watchPipe[1], kStopWatching);
    m_watcher.join();
    m_notifier.reset();
    ClosePipe(g_windowPipe);
    ClosePipe(g_watchPipe);
}

void ShutdownSignals::Answer()
{
    unsigned char signal = 0;
    if (::read(g_windowPipe[0], &signal, 1) != 1) return;
    // Told before the call, which may wait on a question of its own: the
    // window thread has taken the signal.
    Send(g_watchPipe[1], kAnswered);
    if (m_onSignal) m_onSignal();
}

void ShutdownSignals::Watch() const
{
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    int waiting = 0;
    bool signalled = false;
    for (;;) {
        int timeout = -1;
        if (deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
        }
        pollfd ready{g_watchPipe[0], POLLIN, 0};
        const int polled = ::poll(&ready, 1, timeout);
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) return;
        if (polled == 0) EndBySignal(waiting);
        unsigned char byte = 0;
        const auto got = ::read(g_watchPipe[0], &byte, 1);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0 || byte == kStopWatching) return;
        if (byte == kAnswered) {
            deadline.reset();
            continue;
        }
        // The first signal may have opened a question (save the changes?)
        // that nobody answers: a second one is not asked again.
        if (signalled) EndBySignal(byte);
        signalled = true;
        deadline = Clock::now() + kGrace;
        waiting = byte;
    }
}

} // namespace qs
