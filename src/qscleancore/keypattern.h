#pragma once

#include <memory>
#include <string>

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
    // Kept out of this header because the notifier, and so most of the
    // program, includes it; shared because a compiled pattern never changes.
    struct Compiled;

    std::string m_text;
    bool m_plain{};
    std::shared_ptr<const Compiled> m_regex;
};

} // namespace qs
