#include "testsupport/testcontext.h"

namespace qs::test {

TestContext::TestContext() : config(std::make_shared<Config>(&notifier))
{
    context.KeepNotifier(&notifier);
    context.KeepConfig(config, {});
    context.CreateServices();
}

} // namespace qs::test
