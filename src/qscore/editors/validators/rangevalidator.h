#pragma once

#include <string>
#include <utility>

#include "qscore/editors/validators/filtervalidator.h"
#include "qscore/editors/validators/ihaserrorstring.h"

namespace qs::dlg {

// Whole numbers from min to max inclusive; an empty text stands.
class RangeValidator : public FilterValidator, public IHasErrorString {
public:
    // The pair may come in either order.
    explicit RangeValidator(std::pair<int, int> range);

    bool IsValid(const std::string& text) override;
    int Adjust(std::string& text, int amount) override;
    void Error(platform::IUserInteraction& ui) override;
    [[nodiscard]] std::string GetErrorString() const override;

    void SetMessage(std::string message) { m_message = std::move(message); }
    [[nodiscard]] int GetMin() const { return m_min; }
    [[nodiscard]] int GetMax() const { return m_max; }

private:
    int m_min;
    int m_max;
    std::string m_message;
};

} // namespace qs::dlg
