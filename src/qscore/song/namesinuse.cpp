#include "qscore/song/namesinuse.h"

#include <fmt/format.h>

#include <locale>

namespace qs {

namespace {

// Two names are one when EqualsNoCase says so: letter by letter in the
// program's locale.
std::string Folded(const std::string& name)
{
    const std::locale locale;
    std::string folded = name;
    for (char& c : folded) c = std::tolower(c, locale);
    return folded;
}

} // namespace

std::string NamesInUse::Claim(const std::string& name)
{
    if (name.empty()) return name;
    const std::string folded = Folded(name);
    if (m_taken.insert(folded).second) return name;
    for (int& number = m_nextNumber.try_emplace(folded, 2).first->second;; ++number) {
        if (m_taken.insert(fmt::format("{} {}", folded, number)).second) return fmt::format("{} {}", name, number++);
    }
}

} // namespace qs
