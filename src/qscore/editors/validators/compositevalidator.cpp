/*
 * Puts one text to several validators, accepts it if at least one does, and keeps each answer for
 * Error to report from.
 */
#include "qscore/editors/validators/compositevalidator.h"

#include "qscore/editors/validators/ihaserrorstring.h"

namespace qs::dlg {

CompositeValidator::CompositeValidator(const std::vector<std::shared_ptr<Validator>>& validators)
{
    // Answers start as false, so calling Error before a check reports every member.
    for (const auto& validator : validators) m_entries.push_back({false, validator});
}

template <class Check>
bool CompositeValidator::AskAll(Check check)
{
    bool any = false;
    for (auto& entry : m_entries) {
        // The check stands in its own statement because inside the || below it would be skipped
        // after the first acceptance, leaving stale answers.
        entry.lastResult = check(*entry.validator);
        any = any || entry.lastResult;
    }
    return any;
}

bool CompositeValidator::IsValidInput(std::string& text, bool suppressFill)
{
    return AskAll([&](Validator& validator) {
        // Each member gets a fresh copy, so one that alters the text affects neither the next
        // member nor the caller.
        std::string copy = text;
        return validator.IsValidInput(copy, suppressFill);
    });
}

bool CompositeValidator::IsValid(const std::string& text)
{
    return AskAll([&](Validator& validator) { return validator.IsValid(text); });
}

void CompositeValidator::Error(platform::IUserInteraction& ui)
{
    std::string joined;
    for (const auto& entry : m_entries) {
        if (entry.lastResult) continue;
        if (const auto* withText = dynamic_cast<const IHasErrorString*>(entry.validator.get())) {
            if (!joined.empty()) joined += " or\n";
            joined += withText->GetErrorString();
        } else {
            entry.validator->Error(ui);
        }
    }
    if (!joined.empty()) ShowValidatorMessage(ui, joined);
}

} // namespace qs::dlg
