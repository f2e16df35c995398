#pragma once

#include <string>

#include "qscore/editors/validators/validator.h"

namespace qs::dlg {

// Texts that a regular expression (ECMAScript) finds a match in: one pattern
// while typing, another for the complete value. The patterns anchor
// themselves where the whole text must match.
class RegexValidator : public Validator {
public:
    RegexValidator(std::string completePattern, std::string inputPattern, std::string message);

    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
    void Error(platform::IUserInteraction& ui) override;
    [[nodiscard]] std::string GetErrorString() const;

private:
    std::string m_completePattern;
    std::string m_inputPattern;
    std::string m_message;
};

} // namespace qs::dlg
