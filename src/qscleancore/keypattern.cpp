/*
 * Decides once, when a key is built, how it will be compared, so that matching a published key
 * stays cheap. A key without special characters is compared character by character, others through
 * a compiled regex, and one that does not compile as plain text.
 */
#include "qscleancore/keypattern.h"

#include <algorithm>
#include <optional>
#include <string_view>

// g++ 12 warns falsely inside <regex> once it is inlined into optimised code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include "common/logger.h"

namespace qs {

struct KeyPattern::Compiled {
    std::regex regex;
};

namespace {

// The dot is left out on purpose: Matches handles it itself, so a dotted key needs no regex.
constexpr std::string_view kSpecialCharacters = R"(^$\*+?()[]{}|)";

bool IsPlainPattern(const std::string& key) { return key.find_first_of(kSpecialCharacters) == std::string::npos; }

// As in the ECMAScript grammar, a dot matches anything but a line end.
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

std::optional<std::regex> Compile(const std::string& key)
{
    try {
        return std::regex(key, std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        QS_LOG(error) << "notifier key " << key << " is not a valid pattern (" << e.what()
                      << "); matching it as plain text";
        return std::nullopt;
    }
}

} // namespace

KeyPattern::KeyPattern(const std::string& key) : m_text(key), m_plain(IsPlainPattern(key))
{
    if (!m_plain) {
        if (auto regex = Compile(key)) {
            // Copies of a KeyPattern share this one compiled regex.
            m_regex = std::make_shared<const Compiled>(Compiled{std::move(*regex)});
        }
    }
}

bool KeyPattern::Matches(const std::string& key) const
{
    if (m_plain) {
        // The sizes must agree because a dot stands for exactly one character: "A.B" matches "A-B"
        // but not "AB".
        return key.size() == m_text.size() &&
               std::ranges::equal(m_text, key, [](char p, char k) { return p == k || (p == '.' && !IsLineEnd(k)); });
    }
    if (m_regex) {
        return std::regex_match(key, m_regex->regex);
    }
    // Reached only when the key failed to compile.
    return key == m_text;
}

} // namespace qs
