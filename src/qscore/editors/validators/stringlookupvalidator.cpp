/*
 * Looks texts up in a sorted list and steps through it. The constructor sorts once, and the binary
 * search in Lookup and the lower bound in Adjust both depend on that order.
 */
#include "qscore/editors/validators/stringlookupvalidator.h"

#include <algorithm>

namespace qs::dlg {

StringLookupValidator::StringLookupValidator(std::vector<std::string> texts) : m_sorted(std::move(texts))
{
    std::ranges::sort(m_sorted);
}

bool StringLookupValidator::Lookup(const std::string& text) const { return std::ranges::binary_search(m_sorted, text); }

bool StringLookupValidator::IsValid(const std::string& text) { return Lookup(text); }

int StringLookupValidator::Adjust(std::string& text, int amount)
{
    if (m_sorted.empty()) return 0;
    const auto found = std::ranges::lower_bound(m_sorted, text);
    // A text not in the list starts from the next larger entry, or from the last. With "a", "c"
    // and "e", "b" stepped by 1 starts at "c" and becomes "e".
    const auto from = std::min<std::ptrdiff_t>(found - m_sorted.begin(), std::ssize(m_sorted) - 1);
    const auto to = std::clamp<std::ptrdiff_t>(from + amount, 0, std::ssize(m_sorted) - 1);
    text = m_sorted[static_cast<std::size_t>(to)];
    return static_cast<int>(to - from);
}

std::string StringLookupValidator::GetErrorString() const
{
    return m_message.empty() ? "value must be selected from dropdown" : m_message;
}

void StringLookupValidator::Error(platform::IUserInteraction& ui) { ShowValidatorMessage(ui, GetErrorString()); }

} // namespace qs::dlg
