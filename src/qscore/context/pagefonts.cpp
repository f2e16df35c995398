/*
 * Builds logical fonts for music signs from a face name and a height derived from the line gap.
 * The public makers differ in where they get the face, the gap and the scale, and all of them end
 * in MakeSymbolLogFont. Nothing is kept between calls.
 */
#include "qscore/context/pagefonts.h"

#include "common/rounding.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"

namespace qs {

namespace {

constexpr int kSymbolWeight = 100;
constexpr std::uint8_t kSymbolCharSet = 2;
constexpr double kHeightPerLineGap = 5.29;

} // namespace

LogFont PageFonts::MakeSymbolLogFont(const char* face, int height)
{
    LogFont font;
    font.height = height;
    font.weight = kSymbolWeight;
    font.charSet = kSymbolCharSet;
    font.SetFaceName(face);
    return font;
}

// The height is negative, which in a logical font means character height rather than cell height.
// A gap of 10 gives -52.9, rounded to -53.
int PageFonts::SymbolHeight(int lineGap) { return RoundHalfAwayFromZero(-kHeightPerLineGap * lineGap); }

LogFont PageFonts::Scaled(const char* face, int lineGap, double scale)
{
    // The scale goes in before the only rounding: gap 8 at scale 2 gives -84.64 and so -85, where
    // doubling the rounded -42 would give -84.
    return MakeSymbolLogFont(face, RoundHalfAwayFromZero(-kHeightPerLineGap * lineGap * scale));
}

LogFont PageFonts::Music(const IQSContext& context)
{
    // The control flags are used without a test, so they must be set up before this is called;
    // MusicFor is the variant that does without them.
    return MakeSymbolLogFont(context.Services().GetControlFlags()->musicFontName.c_str(),
                             SymbolHeight(context.PageGeometry().GetLineGap()));
}

LogFont PageFonts::MusicFor(const IProgramServices* services, int lineGap)
{
    const auto flags = services != nullptr ? services->GetControlFlags() : nullptr;
    // A named local, so that the face pointer taken from it stays valid through the call below.
    const ControlFlags defaults;
    return MakeSymbolLogFont(flags ? flags->musicFontName.c_str() : defaults.musicFontName.c_str(),
                             SymbolHeight(lineGap));
}

LogFont PageFonts::Second(const IQSContext& context)
{
    return Second(*context.Services().GetControlFlags(), context.PageGeometry().GetLineGap());
}

LogFont PageFonts::Second(const ControlFlags& flags, int lineGap)
{
    return MakeSymbolLogFont(flags.musicFontName2.c_str(), SymbolHeight(lineGap));
}

LogFont PageFonts::Grace(const ControlFlags& flags, int lineGap, int graceFontPercent)
{
    // Dividing by 100.0 keeps the fraction: 60 becomes 0.6, where whole-number division would give
    // 0.
    return Scaled(flags.musicFontName.c_str(), lineGap, graceFontPercent / 100.0);
}

} // namespace qs
