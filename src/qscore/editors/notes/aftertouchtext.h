#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qscore/objects/aftertouch.h"

namespace qs::dlg {

// A note's after-touch list as Edit Note shows it: each entry as its tick and
// pressure in hexadecimal, "001E:40 ".
[[nodiscard]] std::string AfterTouchText(const std::vector<AfterTouch>& entries);
// Why a typed after-touch list cannot be kept, or nothing when it can: every
// part between the separators is a tick and a pressure in hexadecimal
// ("0x" allowed), tick:pressure, the tick from 0 to 7FFFFFFF after the
// note's start and the pressure from 00 to FF. An empty text is no entries.
[[nodiscard]] std::optional<std::string> AfterTouchRefusal(std::string_view text);

} // namespace qs::dlg
