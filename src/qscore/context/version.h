#pragma once

#include <expected>
#include <string>

#include "common/error.h"

namespace qs {

// A four-part version number: major, minor, build, revision.
class Version {
public:
    constexpr Version(int major, int minor, int build, int revision) : m_parts{major, minor, build, revision} {}

    // Parts split at every "." (empty parts dropped), each read as a decimal
    // number the way the standard integer conversion reads it. Fewer than four
    // numbers, or one beyond 32 bits, is an error.
    static std::expected<Version, Error> Parse(const std::string& text);

    std::string ToString() const;

    friend bool operator==(const Version&, const Version&) = default;

private:
    int m_parts[4];
};

// The version of the running program.
inline constexpr Version RunningVersion{4, 0, 184, 0};

} // namespace qs
