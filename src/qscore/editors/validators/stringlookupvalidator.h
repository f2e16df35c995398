/*
 * Keeps a sorted list of texts that serves both the validity check and the stepping of a value.
 */
#pragma once

#include <string>
#include <vector>

#include "qscore/editors/validators/ihaserrorstring.h"
#include "qscore/editors/validators/validator.h"

namespace qs::dlg {

// One of a fixed list of texts, compared exactly (letter case counts).
class StringLookupValidator : public Validator, public IHasErrorString {
public:
    explicit StringLookupValidator(std::vector<std::string> texts);

    bool IsValid(const std::string& text) override;
    // Steps in sorted order, not in the order the texts were given, and stops at either end.
    int Adjust(std::string& text, int amount) override;
    void Error(platform::IUserInteraction& ui) override;
    [[nodiscard]] std::string GetErrorString() const override;
    [[nodiscard]] bool Lookup(const std::string& text) const;

    void SetMessage(std::string message) { m_message = std::move(message); }

private:
    // Must stay sorted: Lookup and Adjust search it by halves.
    std::vector<std::string> m_sorted;
    std::string m_message;
};

} // namespace qs::dlg
