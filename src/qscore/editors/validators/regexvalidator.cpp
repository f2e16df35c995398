/*
 * Judges a text by searching it for a pattern. Both patterns are kept as strings and go through
 * RegexSearch, which compiles them on each check. A pattern that doesn't compile therefore refuses
 * every text.
 */
#include "qscore/editors/validators/regexvalidator.h"

#include "qscore/editors/validators/regexsearch.h"

namespace qs::dlg {

RegexValidator::RegexValidator(std::string completePattern, std::string inputPattern, std::string message)
    : m_completePattern(std::move(completePattern)),
      m_inputPattern(std::move(inputPattern)),
      m_message(std::move(message))
{}

bool RegexValidator::IsValidInput(std::string& text, bool /*suppressFill*/)
{
    return RegexSearch(m_inputPattern, text);
}

bool RegexValidator::IsValid(const std::string& text) { return RegexSearch(m_completePattern, text); }

std::string RegexValidator::GetErrorString() const
{
    // The fallback quotes the pattern for the complete value, not the one used while typing.
    return m_message.empty() ? "value does not match expression " + m_completePattern : m_message;
}

void RegexValidator::Error(platform::IUserInteraction& ui) { ShowValidatorMessage(ui, GetErrorString()); }

} // namespace qs::dlg
