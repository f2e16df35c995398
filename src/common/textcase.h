#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Letter case of ASCII text, independent of the locale: the program's own
// names and file extensions are ASCII.
namespace qs {

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string ToLowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) c = ToLowerAscii(c);
    return lower;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

// Orders texts as a sorted list box does, letter case aside ("Cm" before "CM7").
constexpr bool LessIgnoreCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(ToLowerAscii(x)) < static_cast<unsigned char>(ToLowerAscii(y));
    });
}

} // namespace qs
