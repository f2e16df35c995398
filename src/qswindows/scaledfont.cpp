#include "qswindows/scaledfont.h"

#include "common/rounding.h"

namespace qs::win {

namespace {

constexpr int kLightWeight = 100;
constexpr std::uint8_t kSymbolCharset = 2;
// A music font's character height per line gap; negative asks for the
// character height rather than the cell height.
constexpr double kHeightPerLineGap = -5.29;

} // namespace

qs::LogFont MakeSymbolLogFont(std::string_view face, int height)
{
    qs::LogFont font;
    font.height = height;
    font.weight = kLightWeight;
    font.charSet = kSymbolCharset;
    font.SetFaceName(face);
    return font;
}

qs::LogFont CreateScaledFont(double scale, std::string_view face, int lineGap)
{
    return MakeSymbolLogFont(face, RoundHalfAwayFromZero(lineGap * kHeightPerLineGap * scale));
}

} // namespace qs::win
