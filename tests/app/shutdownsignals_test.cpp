// A signal is answered on the window's thread, where the answer may ask a
// question (save the changes?) that nobody answers; a second signal then
// ends the program at once.
#include "app/shutdownsignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <QEventLoop>
#include <QTimer>

namespace qs {
namespace {

// The window's answer to the first signal: a question whose loop runs until
// long after the grace, in which the second signal comes; later answers are
// ignored, as by a window that already asks.
void AskAndWait()
{
    static bool asking = false;
    if (asking) return;
    asking = true;
    ::raise(SIGINT);
    QEventLoop question;
    QTimer::singleShot(ShutdownSignals::kGrace * 2, [] { std::_Exit(0); });
    question.exec();
}

// Each signal that asks the program to end reaches the window, which may
// save first; none ends the program on its own.
TEST(ShutdownSignalsTest, EachEndingSignalIsAnsweredOnTheWindowsThread)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        int answered = 0;
        const ShutdownSignals shutdown([&] { ++answered; });
        ::raise(signal);
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (answered > 0) loop.quit();
        });
        poll.start(10);
        loop.exec();
        EXPECT_EQ(answered, 1);
    }
}

TEST(ShutdownSignalsDeathTest, ASecondSignalEndsTheProgramWhileTheFirstStillAsks)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const ShutdownSignals shutdown(AskAndWait);
            ::raise(SIGTERM);
            QEventLoop().exec();
        },
        ::testing::KilledBySignal(SIGINT), "");
}

} // namespace
} // namespace qs
