/*
 * Checks that a holder of signal connections cuts them both on request and on destruction, by
 * counting callbacks: each Keep adds two, so calls rising to 2 and staying there shows that
 * nothing fired after a cut.
 */
#include <gtest/gtest.h>

#include <memory>

#include <boost/signals2/connection.hpp>

#include "common/signaltype.h"
#include "qscleancore/keptconnections.h"
#include "qscleancore/notifier.h"

namespace {

using qs::KeptConnections;
using qs::SignalType;

class KeptConnectionsTest : public testing::Test {
protected:
    void Keep(KeptConnections& kept)
    {
        kept.Keep(notifier.ConnectSignal(SignalType::Repaint, [this] { ++calls; }));
        kept.Keep(notifier.ConnectSignal(SignalType::Repaint, [this] { ++calls; }));
    }

    qs::Notifier notifier;
    int calls{0};
};

TEST_F(KeptConnectionsTest, CutsEveryConnectionWhenToldOrDestroyed)
{
    auto kept = std::make_unique<KeptConnections>();
    EXPECT_TRUE(kept->Empty());
    Keep(*kept);
    notifier.Notify(SignalType::Repaint);
    EXPECT_EQ(calls, 2);

    kept->DisconnectAll();
    EXPECT_TRUE(kept->Empty());
    notifier.Notify(SignalType::Repaint);
    EXPECT_EQ(calls, 2);

    // An emptied holder can take new connections, and here only its destructor is left to cut
    // them.
    Keep(*kept);
    kept.reset();
    notifier.Notify(SignalType::Repaint);
    EXPECT_EQ(calls, 2);
}

} // namespace
