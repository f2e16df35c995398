/*
 * Builds a context on its own notifier and config and enters it in a process-wide list, through
 * which a notifier's address leads back to its context. The constructor enters it last, once the
 * services are made, and the destructor takes it out before any member is destroyed, so a lookup
 * meets only whole contexts.
 */
#include "testsupport/testcontext.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"

namespace qs::test {

namespace {

struct LiveContexts {
    std::mutex mutex;
    std::vector<TestContext*> contexts;
};

LiveContexts& Live()
{
    // Made at first use, so a context built during static initialisation finds it ready.
    static LiveContexts live;
    return live;
}

} // namespace

TestContext::TestContext()
    : m_notifier(std::make_unique<Notifier>()),
      notifier(*m_notifier),
      config(std::make_shared<Config>(&notifier))
{
    context.KeepNotifier(&notifier);
    context.KeepConfig(config, {});
    context.CreateServices();
    const std::scoped_lock lock(Live().mutex);
    Live().contexts.push_back(this);
}

TestContext::~TestContext()
{
    const std::scoped_lock lock(Live().mutex);
    std::erase(Live().contexts, this);
}

QSContext* TestContext::ContextWithNotifier(const INotifier* notifier)
{
    const std::scoped_lock lock(Live().mutex);
    const auto found = std::ranges::find_if(
        Live().contexts, [notifier](const TestContext* live) { return &live->notifier == notifier; });
    return found != Live().contexts.end() ? &(*found)->context : nullptr;
}

} // namespace qs::test
