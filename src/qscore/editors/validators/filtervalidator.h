#pragma once

#include <string>

#include "qscore/editors/validators/validator.h"

namespace qs::dlg {

// Accepts only texts made of the given characters, while typing and complete.
class FilterValidator : public Validator {
public:
    explicit FilterValidator(std::string acceptedCharacters) : m_accepted(std::move(acceptedCharacters)) {}

    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;

protected:
    [[nodiscard]] bool HasOnlyAccepted(const std::string& text) const;
    void SetAccepted(std::string acceptedCharacters) { m_accepted = std::move(acceptedCharacters); }

private:
    std::string m_accepted;
};

} // namespace qs::dlg
