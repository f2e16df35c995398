#pragma once

#include <string>
#include <string_view>

namespace qs {

// A text as a file stores it, in memory as UTF-8: kept as it is when it is
// valid UTF-8, else read as Windows-1252.
[[nodiscard]] std::string TextFromFileBytes(std::string_view bytes);

// The bytes up to the first zero byte, or all of them.
[[nodiscard]] std::string_view UpToFirstZero(std::string_view bytes);

} // namespace qs
