/*
 * Keeps the chosen conversion as an atomic function pointer, so a switch takes effect in one store
 * for later HeightConversion calls.
 */
#include "qscore/context/fontutils.h"

#include "common/rounding.h"

namespace qs {

std::atomic<FontUtils::Conversion> FontUtils::s_current{&FontUtils::ScreenConversion};

int FontUtils::ScreenConversion(int height)
{
    // Height -16 gives 12 points, then 211.67 fiftieths, so the result is -212.
    const int points = RoundHalfAwayFromZero(-static_cast<double>(height) * 72 / 96);
    return -RoundHalfAwayFromZero(points * 25.4 * 50 / 72);
}

int FontUtils::OldFontConversion(int height) { return RoundHalfAwayFromZero(height * -17.63888888888889); }

int FontUtils::HeightConversion(int height) { return s_current.load()(height); }

FontUtils::Conversion FontUtils::SelectHeightConversion(bool useScreenConversion)
{
    const Conversion chosen = useScreenConversion ? &ScreenConversion : &OldFontConversion;
    s_current.store(chosen);
    return chosen;
}

} // namespace qs
