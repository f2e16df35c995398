#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// The family name a TrueType or OpenType font file gives itself (the name
// table's family entry, the first font of a collection), as UTF-8; empty
// when the bytes are no such font or name no family.
[[nodiscard]] std::string FontFamilyName(std::span<const std::uint8_t> font);

} // namespace platform
