#pragma once

#include <string_view>

#include "common/logfont.h"

// The music fonts are made for a line gap: their signs are drawn so that one
// staff space of the font is one line gap on the page.
namespace qs::win {

// The logical font of a music font at a character height: light weight,
// symbol character set, no width, escapement or orientation of its own.
qs::LogFont MakeSymbolLogFont(std::string_view face, int height);

// The music font of the face for a line gap, at a scale of its normal size:
// its character height is lineGap * -5.29 * scale, rounded half away from zero.
qs::LogFont CreateScaledFont(double scale, std::string_view face, int lineGap);

} // namespace qs::win
