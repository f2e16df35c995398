/*
 * Measures text by arithmetic on the font's height alone, so that results don't hang on installed
 * fonts; the extent is built from the metrics.
 */
#include "testsupport/fixedpitchtextmeasure.h"

#include <algorithm>
#include <cstdlib>

namespace qs::test {

geom::Size<int> FixedPitchTextMeasure::GetTextExtent(const qs::LogFont& font, std::string_view text) const
{
    // Characters, not bytes, of the UTF-8 text.
    const auto characters = static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    const auto metrics = GetTextMetrics(font);
    return {characters * metrics.aveCharWidth, metrics.height};
}

platform::TextMetrics FixedPitchTextMeasure::GetTextMetrics(const qs::LogFont& font) const
{
    // A negative height counts by its size: -11 gives height 11, width 5, ascent 8 and the
    // remaining 3 below the baseline.
    const int height = font.height == 0 ? 16 : std::abs(font.height);
    const int width = std::max(1, height / 2);
    const int ascent = height * 4 / 5;
    return {height, ascent, height - ascent, 0, 0, width, width};
}

} // namespace qs::test
