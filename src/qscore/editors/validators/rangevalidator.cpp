/*
 * Checks and steps whole numbers between two inclusive bounds. The constructor orders the pair and
 * derives from it the characters that may be typed. IsValid and Adjust both read the text through
 * LeadingNumber.
 */
#include "qscore/editors/validators/rangevalidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "qscore/editors/validators/leadingnumber.h"
#include "qscore/editors/validators/signedcharacters.h"

namespace qs::dlg {

RangeValidator::RangeValidator(std::pair<int, int> range)
    : FilterValidator(""),
      m_min(std::min(range.first, range.second)),
      m_max(std::max(range.first, range.second))
{
    SetAccepted(SignedCharacters("0123456789", m_min, m_max));
}

bool RangeValidator::IsValid(const std::string& text)
{
    if (!HasOnlyAccepted(text)) return false;
    if (text.empty()) return true;
    const std::optional<long long> value = LeadingNumber(text);
    // The comparison is made in long long, so a number too large for int is refused, not wrapped.
    return value && *value >= m_min && *value <= m_max;
}

int RangeValidator::Adjust(std::string& text, int amount)
{
    // A text without a number counts as 0. With bounds 1 to 10, "9" stepped by 5 becomes "10" and
    // the answer is 1.
    const long long before = LeadingNumber(text).value_or(0);
    const long long after = std::clamp(before + amount, static_cast<long long>(m_min), static_cast<long long>(m_max));
    text = std::to_string(after);
    return static_cast<int>(after - before);
}

std::string RangeValidator::GetErrorString() const
{
    if (!m_message.empty()) return m_message;
    return fmt::format("value must be in range {} to {}", m_min, m_max);
}

void RangeValidator::Error(platform::IUserInteraction& ui) { ShowValidatorMessage(ui, GetErrorString()); }

} // namespace qs::dlg
