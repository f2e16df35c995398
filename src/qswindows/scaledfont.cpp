/*
 * Builds symbol-charset font records whose height follows from line gap and scale; the negative
 * factor asks for character height, not cell height.
 */
#include "qswindows/scaledfont.h"

#include "common/rounding.h"

namespace qs::win {

namespace {

constexpr double kCharacterHeightPerLineGap = -5.29;

} // namespace

qs::LogFont MakeSymbolLogFont(std::string_view face, int height)
{
    qs::LogFont font;
    font.height = height;
    font.weight = kMusicFontWeight;
    font.charSet = kSymbolCharset;
    font.SetFaceName(face);
    return font;
}

int ScaledFontHeight(double scale, int lineGap)
{
    // A line gap of 40 at scale 0.5 gives -105.8, rounded to -106.
    return qs::RoundHalfAwayFromZero(lineGap * kCharacterHeightPerLineGap * scale);
}

qs::LogFont CreateScaledFont(double scale, std::string_view face, int lineGap)
{
    return MakeSymbolLogFont(face, ScaledFontHeight(scale, lineGap));
}

} // namespace qs::win
