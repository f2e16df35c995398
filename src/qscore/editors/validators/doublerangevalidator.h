#pragma once

#include <string>

#include "qscore/editors/validators/filtervalidator.h"

namespace qs::dlg {

// Decimal numbers from min to max inclusive, written as digits with at most
// one point and a digit after it; an empty text is refused.
class DoubleRangeValidator : public FilterValidator {
public:
    // The two bounds may come in either order.
    DoubleRangeValidator(double min, double max);

    bool IsValid(const std::string& text) override;
    void Error(platform::IUserInteraction& ui) override;
    [[nodiscard]] std::string GetErrorString() const;

    void SetMessage(std::string message) { m_message = std::move(message); }

private:
    double m_min;
    double m_max;
    std::string m_message;
};

} // namespace qs::dlg
