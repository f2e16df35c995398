#pragma once

#include <string_view>

namespace qs {

// The checksum of a system-exclusive message typed as hexadecimal bytes
// separated by any of `separators`: the 7-bit value that makes the bytes from
// position `skip` on, and it, add up to a multiple of 128. 0 when nothing
// follows the skipped bytes.
int ParseSysExHex(std::string_view text, std::string_view separators, unsigned skip);

} // namespace qs
