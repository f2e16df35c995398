#pragma once

#include <QFont>

#include <optional>

#include "platform/itextmeasure.h"

namespace platform::qt {

// Text measured with Qt's font engine at the font's logical height, hinting
// off: the one measure of every device context of the program.
class QtTextMeasure : public ITextMeasure {
public:
    geom::Size<int> GetTextExtent(const qs::LogFont& font, std::string_view text) const override;
    TextMetrics GetTextMetrics(const qs::LogFont& font) const override;

    // The font for a record, kept while the same record is asked for.
    const QFont& FontFor(const qs::LogFont& font) const;

private:
    mutable std::optional<qs::LogFont> m_fontFor;
    mutable QFont m_font;
};

} // namespace platform::qt
