#pragma once

#include <optional>
#include <string_view>

namespace qs::dlg {

// The whole number at the start of the text (an optional sign, then decimal
// digits), as a stream extraction reads it; empty when no number starts the
// text or it is too large to hold.
[[nodiscard]] std::optional<long long> LeadingNumber(std::string_view text);

} // namespace qs::dlg
