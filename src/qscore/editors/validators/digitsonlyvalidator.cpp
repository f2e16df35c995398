/*
 * Refuses typed text that holds anything but digits and leaves the other decisions to the
 * validator it wraps.
 */
#include "qscore/editors/validators/digitsonlyvalidator.h"

namespace qs::dlg {

DigitsOnlyValidator::DigitsOnlyValidator(std::shared_ptr<Validator> inner)
    : FilterValidator("0123456789"),
      m_inner(std::move(inner))
{}

bool DigitsOnlyValidator::IsValidInput(std::string& text, bool suppressFill)
{
    // The digit test runs first, so refused text never reaches the inner validator.
    return HasOnlyAccepted(text) && m_inner->IsValidInput(text, suppressFill);
}

bool DigitsOnlyValidator::IsValid(const std::string& text) { return m_inner->IsValid(text); }

void DigitsOnlyValidator::Error(platform::IUserInteraction& ui) { m_inner->Error(ui); }

} // namespace qs::dlg
