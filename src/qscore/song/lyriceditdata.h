#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/logfont.h"

namespace qs {

// What the Edit Selected Lyrics dialog asks of every selected lyric: each
// field is applied only when given (a text when not empty).
struct LyricEditData {
    std::string stave;
    std::string track;
    std::optional<std::int32_t> alignment;
    std::string text;
    // The lyric's pitch becomes yPosition + 35.
    std::optional<std::int32_t> yPosition;
    // In page units: the dialog's caller turns the user's active units into them.
    std::optional<double> xOffset;
    std::optional<LogFont> font;
};

} // namespace qs
