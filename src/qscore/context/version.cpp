/*
 * Reads a version from dotted text and writes it back as four numbers joined by dots.
 */
#include "qscore/context/version.h"

#include <sstream>
#include <vector>

#include "common/parsehelpers.h"

namespace qs {

std::expected<Version, Error> Version::Parse(const std::string& text)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, '.');) {
        // Empty parts are skipped and do not count, so "1..2.3.4" reads as 1.2.3.4.
        if (!part.empty()) parts.push_back(part);
    }
    // Fewer than four parts is an error, but more are accepted and ignored: "1.2.3.4.5" gives
    // 1.2.3.4.
    if (parts.size() < 4) return std::unexpected(Error{1, kInvalidStoiArgument});
    int numbers[4]{};
    for (int i = 0; i < 4; ++i) {
        const auto read = ReadIntPrefix(parts[static_cast<std::size_t>(i)]);
        if (!read) {
            // The error text separates a number too large for an int from a part that is no
            // number.
            const bool range = read.error() == IntParseError::OutOfRange;
            return std::unexpected(Error{1, range ? kStoiOutOfRange : kInvalidStoiArgument});
        }
        numbers[i] = read->value;
    }
    return Version(numbers[0], numbers[1], numbers[2], numbers[3]);
}

std::string Version::ToString() const
{
    return std::to_string(m_parts[0]) + "." + std::to_string(m_parts[1]) + "." + std::to_string(m_parts[2]) + "." +
           std::to_string(m_parts[3]);
}

} // namespace qs
