#pragma once

#include <map>
#include <optional>
#include <string>

namespace qs::test {

// Sets or removes environment variables for the life of the object and puts
// the old values back afterwards. Not for tests that run threads reading the
// environment meanwhile.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const std::string& name, const std::string& value);
    void Unset(const std::string& name);

private:
    void Remember(const std::string& name);

    std::map<std::string, std::optional<std::string>> m_saved;
};

} // namespace qs::test
