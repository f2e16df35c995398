/*
 * Both checks refuse a text that has a character outside the accepted set, so an empty text passes
 * and order doesn't matter.
 */
#include "qscore/editors/validators/filtervalidator.h"

namespace qs::dlg {

bool FilterValidator::HasOnlyAccepted(const std::string& text) const
{
    return text.find_first_not_of(m_accepted) == std::string::npos;
}

bool FilterValidator::IsValidInput(std::string& text, bool /*suppressFill*/) { return HasOnlyAccepted(text); }

bool FilterValidator::IsValid(const std::string& text) { return HasOnlyAccepted(text); }

} // namespace qs::dlg
