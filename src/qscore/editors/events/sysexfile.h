#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "qscore/editors/events/sysexmessage.h"

namespace qs::dlg {

// A ".syx" file holds one message's bytes, raw, nothing before or after.

// The file's bytes, or the reason they cannot be had: the file cannot be
// read, or it is larger than a message can be.
[[nodiscard]] std::expected<SysExBytes, std::string> LoadSysExFile(const std::filesystem::path& path);
// Writes the bytes through the safe writer: the old file stays whole when
// writing fails, and the reason is returned.
[[nodiscard]] std::expected<void, std::string> SaveSysExFile(const std::filesystem::path& path,
                                                             const SysExBytes& bytes);

} // namespace qs::dlg
