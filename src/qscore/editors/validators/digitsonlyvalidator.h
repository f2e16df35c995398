#pragma once

#include <memory>
#include <string>

#include "qscore/editors/validators/filtervalidator.h"

namespace qs::dlg {

// A field that takes only digits as they are typed, whatever signs its own
// validator would let through; the complete text is the inner validator's
// to judge and to report.
class DigitsOnlyValidator : public FilterValidator {
public:
    explicit DigitsOnlyValidator(std::shared_ptr<Validator> inner);

    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
    void Error(platform::IUserInteraction& ui) override;

private:
    std::shared_ptr<Validator> m_inner;
};

} // namespace qs::dlg
