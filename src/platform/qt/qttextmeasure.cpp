/*
 * Turns font records into Qt fonts and reads text sizes and font metrics from them, rounded to
 * whole units. Both measuring methods go through FontFor, which may refill a slot of its ring even
 * though it is const.
 */
#include "platform/qt/qttextmeasure.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

#include "platform/qt/logfontconversion.h"

namespace platform::qt {

const QFont& QtTextMeasure::FontFor(const qs::LogFont& font) const
{
    for (const auto& made : m_made) {
        if (made && made->record == font) return made->font;
    }
    // A hit leaves m_next alone, so slots are refilled by age, not by last use. The returned
    // reference holds only until its slot is refilled.
    auto& slot = m_made[m_next];
    m_next = (m_next + 1) % kKept;
    slot = Made{font, ToQFont(font)};
    return slot->font;
}

geom::Size<int> QtTextMeasure::GetTextExtent(const qs::LogFont& font, std::string_view text) const
{
    const QFontMetricsF metrics(FontFor(font));
    const double width = metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(metrics.ascent() + metrics.descent()))};
}

TextMetrics QtTextMeasure::GetTextMetrics(const qs::LogFont& font) const
{
    const QFont& qfont = FontFor(font);
    const QFontMetricsF metrics(qfont);
    TextMetrics result;
    result.ascent = static_cast<int>(std::lround(metrics.ascent()));
    result.descent = static_cast<int>(std::lround(metrics.descent()));
    // Summed from the rounded parts, so height is exactly ascent plus descent: 11.4 and 3.4 give
    // 11 + 3 = 14.
    result.height = result.ascent + result.descent;
    result.internalLeading = std::max(0, result.height - qfont.pixelSize());
    result.externalLeading = static_cast<int>(std::lround(std::max(0.0, metrics.leading())));
    result.aveCharWidth = static_cast<int>(std::lround(metrics.averageCharWidth()));
    result.maxCharWidth = static_cast<int>(std::lround(metrics.maxWidth()));
    return result;
}

} // namespace platform::qt
