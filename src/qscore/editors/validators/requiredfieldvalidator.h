#pragma once

#include <memory>
#include <string>

#include "qscore/editors/validators/validator.h"

namespace qs::dlg {

// A field that may not be left empty: an empty text is refused with its own
// message; any other text is the inner validator's to judge.
class RequiredFieldValidator : public Validator {
public:
    explicit RequiredFieldValidator(std::shared_ptr<Validator> inner);

    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
    void Error(platform::IUserInteraction& ui) override;

private:
    std::shared_ptr<Validator> m_inner;
    bool m_lastWasEmpty{false};
};

} // namespace qs::dlg
