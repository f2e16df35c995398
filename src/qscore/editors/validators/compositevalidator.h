#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qscore/editors/validators/validator.h"

namespace qs::dlg {

// Accepts a text that any one of its validators accepts. Every member is
// asked every time, so that Error can name the reasons of each member that
// refused the most recent text.
class CompositeValidator : public Validator {
public:
    explicit CompositeValidator(const std::vector<std::shared_ptr<Validator>>& validators);

    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
    // Members that can tell their reason as text are joined into one box;
    // the others show their own box first.
    void Error(platform::IUserInteraction& ui) override;

private:
    struct Entry {
        bool lastResult{false};
        std::shared_ptr<Validator> validator;
    };
    template <class Check>
    bool AskAll(Check check);

    std::vector<Entry> m_entries;
};

} // namespace qs::dlg
