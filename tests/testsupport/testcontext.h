#pragma once

#include <memory>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/program/qscontext.h"

namespace qs::test {

// A real context with defaults, wired to a real notifier and to a settings
// store in memory (never written to a file), with its page services made.
class TestContext {
public:
    TestContext();

    Notifier notifier;
    std::shared_ptr<Config> config;
    QSContext context;
};

} // namespace qs::test
