#pragma once

#include <string>
#include <string_view>

namespace qs::io {

// A text as a file stored it: kept when it is valid UTF-8, otherwise read as
// Windows-1252, the code page older files were written in.
[[nodiscard]] std::string DecodeFileText(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
[[nodiscard]] bool IsValidUtf8(std::string_view bytes);

// The bytes up to the first zero byte, or all of them.
[[nodiscard]] std::string_view UpToFirstZero(std::string_view bytes);

} // namespace qs::io
