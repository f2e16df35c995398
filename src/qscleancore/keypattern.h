#pragma once

#include <optional>
#include <string>

// g++ 12 warns falsely inside <regex> once it is inlined into optimised code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

namespace qs {

// A text subscription key used as a pattern that must match a whole published
// key, compiled once. Keys made only of plain characters and dots (the usual
// "Context.Snap") are matched directly, the dot standing for any character.
// A key that is not a valid pattern matches only itself.
class KeyPattern {
public:
    explicit KeyPattern(const std::string& key);

    bool Matches(const std::string& key) const;

private:
    std::string m_text;
    bool m_plain{};
    std::optional<std::regex> m_regex;
};

} // namespace qs
