#pragma once

#include <string>
#include <string_view>

namespace qs {

// UTF-16 text (surrogate pairs combined) to UTF-8. An unpaired surrogate
// raises std::range_error.
std::string WideToUtf8(std::u16string_view text);

// The same for wchar_t text, which holds UTF-32 here; a value that is no
// character (a surrogate or beyond U+10FFFF) raises std::range_error.
std::string WideToUtf8(std::wstring_view text);

} // namespace qs
