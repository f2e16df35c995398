#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "common/playerstatus.h"
#include "qscleancore/notifier.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/program/qscontext.h"

namespace qs {
namespace {

constexpr int kRounds = 2000;

// Starts the workers together so that their work overlaps.
class StartLine {
public:
    void Wait() const
    {
        while (!m_go) std::this_thread::yield();
    }
    void Go() { m_go = true; }

private:
    std::atomic<bool> m_go{false};
};

// The player's and recorder's threads read the flags while the user-interface
// thread replaces them: a reader sees one whole set, never a mixture, and a set
// it holds stays alive while newer ones come.
TEST(QSContextThreads, ControlFlagsAreReplacedWholeUnderReaders)
{
    QSContext context;
    const auto publish = [&](int round) {
        auto flags = std::make_shared<ControlFlags>();
        flags->defaultNumerator = round;
        flags->defaultDenominator = round;
        context.Services().SetControlFlags(std::move(flags));
    };
    publish(0);
    StartLine start;
    std::atomic<bool> writing{true};
    std::atomic<int> mixed{0};
    std::atomic<int> wentBack{0};
    const auto read = [&] {
        start.Wait();
        int last = 0;
        while (writing) {
            const auto flags = context.Services().GetControlFlags();
            if (flags->defaultNumerator != flags->defaultDenominator) ++mixed;
            if (flags->defaultNumerator < last) ++wentBack;
            last = flags->defaultNumerator;
        }
    };
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i) readers.emplace_back(read);

    start.Go();
    for (int round = 1; round <= kRounds; ++round) publish(round);
    writing = false;
    for (auto& reader : readers) reader.join();

    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(wentBack, 0);
    EXPECT_EQ(context.Services().GetControlFlags()->defaultNumerator, kRounds);
}

// The player publishes its status from the timer's thread and the record mode
// may change under a running recorder; both are read on other threads.
TEST(QSContextThreads, PlayerStatusAndRecordModeCrossThreads)
{
    Notifier notifier;
    QSContext context;
    context.KeepNotifier(&notifier);
    StartLine start;
    std::atomic<int> running{2};
    std::atomic<int> strange{0};

    std::thread player([&] {
        start.Wait();
        for (int round = 0; round < kRounds; ++round) {
            notifier.Notify(round % 2 == 0 ? PlayerStatus::Playing : PlayerStatus::Stopped);
        }
        --running;
    });
    std::thread recorder([&] {
        start.Wait();
        for (int round = 0; round < kRounds; ++round) context.Services().SetRecordMode(round % 2);
        --running;
    });
    start.Go();
    while (running > 0) {
        const PlayerStatus status = context.Services().GetPlayerStatus();
        const int mode = context.Services().GetRecordMode();
        if (status != PlayerStatus::Playing && status != PlayerStatus::Stopped) ++strange;
        if (mode != 0 && mode != 1) ++strange;
    }
    player.join();
    recorder.join();

    EXPECT_EQ(strange, 0);
    EXPECT_EQ(context.Services().GetPlayerStatus(), PlayerStatus::Stopped);
    EXPECT_EQ(context.Services().GetRecordMode(), 1);
}

} // namespace
} // namespace qs
