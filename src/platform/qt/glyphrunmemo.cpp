#include "platform/qt/glyphrunmemo.h"

#include "platform/findfromlast.h"

namespace platform::qt {

const GlyphRunCache::Shaped& GlyphRunMemo::Find(const qs::LogFont& font, const QtTextMeasure& measure,
                                                const QPaintDevice* device, std::string_view text)
{
    if (m_count >= kLimit) {
        m_fonts.clear();
        m_count = 0;
    }
    Font& texts = FontFor(font);
    for (const Text& known : texts.texts) {
        if (known.text == text) return known.shaped;
    }
    ++m_count;
    return texts.texts.emplace_back(std::string(text), GlyphRunCache::Shared().Find(font, measure, device, text))
        .shaped;
}

GlyphRunMemo::Font& GlyphRunMemo::FontFor(const qs::LogFont& font)
{
    const std::size_t found =
        FindFromLast(m_fonts, m_last, [&font](const Font& known) { return known.record == font; });
    if (found < m_fonts.size()) return m_fonts[found];
    m_last = m_fonts.size();
    return m_fonts.emplace_back(font, std::deque<Text>{});
}

} // namespace platform::qt
