#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <vector>

#include "common/error.h"

namespace qs {

// The largest song or MIDI file that is read; real ones stay far below it. A
// larger file is refused with its size before it is read, as reading it whole
// would take the memory.
inline constexpr std::uintmax_t kLargestMusicFileBytes = std::uintmax_t{64} * 1024 * 1024;

// The whole content of a song or MIDI file, read as a regular file of at most
// kLargestMusicFileBytes; otherwise why not, for a caller to put after the file's name.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, Error> ReadMusicFileImage(const std::filesystem::path& path);

} // namespace qs
