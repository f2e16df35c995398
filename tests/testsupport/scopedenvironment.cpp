/*
 * Notes what a variable held before its first change and puts that back on destruction, an empty
 * optional meaning that it was not set.
 */
#include "testsupport/scopedenvironment.h"

#include <cstdlib>

namespace qs::test {

ScopedEnvironment::~ScopedEnvironment()
{
    for (const auto& [name, value] : m_saved) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
}

void ScopedEnvironment::Remember(const std::string& name)
{
    // Only the first call saves: after a second Set, getenv would give the test's own value.
    if (m_saved.contains(name)) return;
    const char* old = std::getenv(name.c_str());
    // Copied, as a later setenv may invalidate the pointer.
    m_saved.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
}

void ScopedEnvironment::Set(const std::string& name, const std::string& value)
{
    Remember(name);
    ::setenv(name.c_str(), value.c_str(), 1);
}

void ScopedEnvironment::Unset(const std::string& name)
{
    Remember(name);
    ::unsetenv(name.c_str());
}

} // namespace qs::test
