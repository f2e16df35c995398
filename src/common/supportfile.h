#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/error.h"

namespace qs {

// The support lists, guitar tabs, symbols and symbol font maps are a few
// kilobytes; a file far larger is no such list and is refused unread, since
// reading it, and quoting it in a message, would hold start-up up.
inline constexpr std::uintmax_t kLargestSupportFileBytes = std::uintmax_t{1} * 1024 * 1024;

// How much of a line a message about it shows.
inline constexpr std::size_t kQuotedLineBytes = 80;

// The whole of a support file, read as ReadRegularFile reads (only a regular
// file, nothing beyond kLargestSupportFileBytes). The error says why in a few
// words, for a caller to put after the file's name.
[[nodiscard]] std::expected<std::string, Error> ReadSupportFile(const std::filesystem::path& path);

// The line as a message quotes it: whole when short, else its first
// kQuotedLineBytes at most, cut between characters, followed by "...".
[[nodiscard]] std::string QuoteLine(std::string_view line);

} // namespace qs
