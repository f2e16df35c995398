#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>

#include "common/error.h"
#include "qscore/context/iconfig.h"

namespace qs {

// The program writes a few kilobytes of settings; a larger file is refused
// before it is read, since the parsed tree takes several times its size.
inline constexpr std::uintmax_t kLargestConfigFileBytes = std::uintmax_t{4} * 1024 * 1024;

// Where an unreadable configuration file is kept: beside it, with ".bad" added.
std::filesystem::path BadConfigFilePath(const std::filesystem::path& path);

// Reads the file into the store. A missing file is an empty configuration. When
// the file exists but cannot be read or parsed, the store keeps what it held, a
// copy of the file that could not be parsed is kept at BadConfigFilePath, and
// an error is returned: the caller must then never save over the file. Temporary files that saves of
// the file killed part-way left beside it are removed first.
std::expected<void, Error> LoadConfigFile(IConfig& config, const std::filesystem::path& path);

// Replaces the file with the store's content (indented by four blanks), through
// the safe writer: on failure the old file is left as it was. Content larger
// than LoadConfigFile reads is not written: that too is a failure.
std::expected<void, Error> SaveConfigFile(IConfig& config, const std::filesystem::path& path);

} // namespace qs
