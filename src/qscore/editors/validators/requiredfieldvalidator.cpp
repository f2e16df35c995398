/*
 * Puts an emptiness check in front of another validator. IsValid remembers whether its text was
 * empty, and Error picks its message by that. Error must therefore follow the IsValid call it
 * reports on.
 */
#include "qscore/editors/validators/requiredfieldvalidator.h"

namespace qs::dlg {

RequiredFieldValidator::RequiredFieldValidator(std::shared_ptr<Validator> inner) : m_inner(std::move(inner)) {}

bool RequiredFieldValidator::IsValidInput(std::string& text, bool suppressFill)
{
    return m_inner->IsValidInput(text, suppressFill);
}

bool RequiredFieldValidator::IsValid(const std::string& text)
{
    m_lastWasEmpty = text.empty();
    return !m_lastWasEmpty && m_inner->IsValid(text);
}

void RequiredFieldValidator::Error(platform::IUserInteraction& ui)
{
    if (m_lastWasEmpty) {
        ShowValidatorMessage(ui, "This field needs a value.");
        return;
    }
    m_inner->Error(ui);
}

} // namespace qs::dlg
