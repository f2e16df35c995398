#pragma once

#include "platform/itextmeasure.h"

namespace qs::test {

// A predictable measure for tests: each character is half the font's height
// wide (at least 1) and the font's height high (16 for a height of 0); the
// ascent is four fifths of the height.
class FixedPitchTextMeasure : public platform::ITextMeasure {
public:
    geom::Size<int> GetTextExtent(const qs::LogFont& font, std::string_view text) const override;
    platform::TextMetrics GetTextMetrics(const qs::LogFont& font) const override;
};

} // namespace qs::test
