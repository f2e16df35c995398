#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <vector>

#include "common/error.h"

namespace qs {

// The whole content of a file the user names, read without ever waiting on it:
// only a regular file is read, never a pipe, a device, a socket or a folder
// (a link is followed to what it names), and never more than the size the
// file had when it was opened. The error's text says why in a few words
// ("it is not a regular file"), for a caller to put after the file's name.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, Error> ReadRegularFile(const std::filesystem::path& path);

} // namespace qs
