/*
 * Compares, folds, trims and filters strings one char at a time, leaving the input unchanged.
 */
#include "qscore/song/readertext.h"

#include <algorithm>
#include <iterator>
#include <locale>

namespace qs {

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    // A default-constructed locale copies the global one, so a change of that affects later calls.
    const std::locale locale;
    return std::ranges::equal(a, b, [&](char x, char y) { return std::tolower(x, locale) == std::tolower(y, locale); });
}

std::string FoldedCase(const std::string& text)
{
    const std::locale locale;
    std::string folded = text;
    for (char& c : folded) c = std::tolower(c, locale);
    return folded;
}

std::string TrimWhitespace(const std::string& text)
{
    constexpr const char* kWhitespace = " \f\n\r\t\v";
    const auto first = text.find_first_not_of(kWhitespace);
    // Reached for empty and all-blank text alike.
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kWhitespace);
    // For " ab " first is 1 and last is 2, giving length 2.
    return text.substr(first, last - first + 1);
}

std::string RemoveControlCharacters(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    // As signed char, byte 200 is -56 and fails the test just as a tab, 9, does.
    std::ranges::copy_if(text, std::back_inserter(result), [](char c) { return static_cast<signed char>(c) >= 32; });
    return result;
}

} // namespace qs
