#pragma once

#include <memory>

#include "qscleancore/inotifier.h"
#include "qscore/program/qscontext.h"

namespace qs {
class Config;
class Notifier;
} // namespace qs

namespace qs::test {

// A real context with defaults, wired to a real notifier and to a settings
// store in memory (never written to a file), with its page services made.
class TestContext {
public:
    TestContext();
    ~TestContext();
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    // The live test context whose notifier this is: score objects keep their
    // notifier but not the context, and a test that reaches an object's page
    // finds it through the notifier it was built with. Null when none is.
    [[nodiscard]] static QSContext* ContextWithNotifier(const INotifier* notifier);

private:
    // Held apart, so that the files that include this one parse neither the
    // notifier's signals nor the settings tree: a test that needs either
    // includes its header.
    std::unique_ptr<Notifier> m_notifier;

public:
    INotifier& notifier;
    std::shared_ptr<Config> config;
    QSContext context;
};

} // namespace qs::test
