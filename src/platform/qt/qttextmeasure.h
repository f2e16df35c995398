#pragma once

#include <QFont>

#include <array>
#include <cstddef>
#include <optional>

#include "platform/itextmeasure.h"

namespace platform::qt {

// Text measured with Qt's font engine at the font's logical height, hinting
// off: the one measure of every device context of the program.
class QtTextMeasure : public ITextMeasure {
public:
    geom::Size<int> GetTextExtent(const qs::LogFont& font, std::string_view text) const override;
    TextMetrics GetTextMetrics(const qs::LogFont& font) const override;

    // The font for a record. The last few are kept: a page goes back and forth
    // between its music fonts and text faces, and making a font is slow.
    const QFont& FontFor(const qs::LogFont& font) const;

private:
    struct Made {
        qs::LogFont record;
        QFont font;
    };
    static constexpr std::size_t kKept = 8;

    mutable std::array<std::optional<Made>, kKept> m_made;
    // Where the next new font goes: the oldest one is replaced.
    mutable std::size_t m_next{0};
};

} // namespace platform::qt
