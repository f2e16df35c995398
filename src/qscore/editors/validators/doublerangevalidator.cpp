/*
 * Checks decimal numbers against two inclusive bounds. The constructor orders the bounds and
 * derives from their signs which characters may be typed. IsValid then tests characters, shape and
 * value in turn, and Error shows what GetErrorString builds.
 */
#include "qscore/editors/validators/doublerangevalidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "qscore/editors/validators/regexsearch.h"
#include "qscore/editors/validators/signedcharacters.h"

namespace qs::dlg {

DoubleRangeValidator::DoubleRangeValidator(double min, double max)
    : FilterValidator(""),
      m_min(std::min(min, max)),
      m_max(std::max(min, max))
{
    SetAccepted(SignedCharacters("0123456789.", m_min, m_max));
}

bool DoubleRangeValidator::IsValid(const std::string& text)
{
    if (!HasOnlyAccepted(text)) return false;
    // The pattern needs a digit at the end, so "5." and an empty text stop here, and text.front()
    // below has a character to read.
    if (!RegexSearch(R"(^[-+]?[0-9]*\.?[0-9]+$)", text)) return false;
    // from_chars takes no plus sign; a numeral too long for a double is out of range.
    const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    return value >= m_min && value <= m_max;
}

std::string DoubleRangeValidator::GetErrorString() const
{
    if (!m_message.empty()) return m_message;
    return fmt::format("value must be in range {:.6f} to {:.6f}", m_min, m_max);
}

void DoubleRangeValidator::Error(platform::IUserInteraction& ui) { ShowValidatorMessage(ui, GetErrorString()); }

} // namespace qs::dlg
