#pragma once

#include <string_view>

#include "common/logfont.h"

// The music fonts as logical font records. A music font is sized from the
// staff space: its character height is 5.29 line gaps, so one staff space
// lines up with the glyphs' own staff.
namespace qs::win {

inline constexpr std::uint8_t kSymbolCharset = 2;
inline constexpr std::int32_t kMusicFontWeight = 100;

// The record of a music font at a (negative: character) height.
qs::LogFont MakeSymbolLogFont(std::string_view face, int height);
// The music font of the face for the line gap, scaled.
qs::LogFont CreateScaledFont(double scale, std::string_view face, int lineGap);
// The character height a music font has at the line gap and scale, rounded
// to the nearest whole unit.
int ScaledFontHeight(double scale, int lineGap);

} // namespace qs::win
