#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "common/error.h"

namespace qs {

// The whole content of a file the user names, read without ever waiting on it:
// only a regular file is read, never a pipe, a device, a socket or a folder
// (a link is followed to what it names), and never more than the size the
// file had when it was opened. A file larger than `largest` bytes is refused
// before any of it is read, so that a huge file cannot take the memory. The
// error's text says why in a few words ("it is not a regular file"), for a
// caller to put after the file's name.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, Error>
ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

// Why a target that exists is no file to read or replace ("it is a folder,
// not a file"); empty for a regular file.
[[nodiscard]] std::string NotRegularFileReason(mode_t mode);

// Makes or empties a file that is written as a run goes on (the log, the
// player's trace), taking only a regular file: a link there is not followed
// (its target would be emptied and written over), and a named pipe or a device
// is not waited on (opening a pipe with no reader blocks for ever, deaf to
// signals). Answers why the file cannot be used, or nothing.
[[nodiscard]] std::optional<std::string> StartRegularFile(const std::filesystem::path& path);

} // namespace qs
