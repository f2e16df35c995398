/*
 * Answers repeated requests for a shaped text from a two-level store, fonts first and then texts,
 * and asks the calling thread's GlyphRunCache only on a miss. Find and FindScaled both go through
 * TextFor; FindScaled also keeps a scaled copy beside the original. The device is not part of the
 * lookup, so one memo must serve a single resolution, and its raw fonts tie it to one thread.
 */
#include "platform/qt/glyphrunmemo.h"

#include <QGlyphRun>

#include <cmath>

#include "platform/findfromlast.h"

namespace platform::qt {

const GlyphRunCache::Shaped& GlyphRunMemo::Find(const qs::LogFont& font, const QtTextMeasure& measure,
                                                const QPaintDevice* device, std::string_view text)
{
    return TextFor(font, measure, device, text).shaped;
}

const GlyphRunCache::Shaped* GlyphRunMemo::FindScaled(const qs::LogFont& font, const QtTextMeasure& measure,
                                                      const QPaintDevice* device, std::string_view text, double scale)
{
    Text& known = TextFor(font, measure, device, text);
    // A failure is remembered too: scale is stored while scaled stays empty, so asking again
    // returns null without another attempt.
    if (known.scale != scale) {
        known.scaled = Scaled(known.shaped, scale);
        known.scale = scale;
    }
    return known.scaled ? &*known.scaled : nullptr;
}

GlyphRunMemo::Text& GlyphRunMemo::TextFor(const qs::LogFont& font, const QtTextMeasure& measure,
                                          const QPaintDevice* device, std::string_view text)
{
    // Checked before the lookup, so at the limit even a known text is dropped and fetched again.
    // m_last needs no reset, as FontFor sets it when adding the first font.
    if (m_count >= kLimit) {
        m_fonts.clear();
        m_count = 0;
    }
    Font& texts = FontFor(font);
    if (const auto known = texts.texts.find(text); known != texts.texts.end()) return known->second;
    ++m_count;
    return texts.texts.emplace(std::string(text), Text{GlyphRunCache::Shared().Find(font, measure, device, text)})
        .first->second;
}

std::optional<GlyphRunCache::Shaped> GlyphRunMemo::Scaled(const GlyphRunCache::Shaped& shaped, double scale)
{
    const auto place = [scale](const QList<QPointF>& positions) {
        QList<QPointF> placed;
        placed.reserve(positions.size());
        // At scale 1.5 an x of 7 becomes 10.5 and rounds to 11, and -7 to -11. The boxes and
        // measures below stay unrounded, so glyphs may sit up to half a unit off them on each
        // axis.
        for (const QPointF& p : positions) placed.append(QPointF(std::round(p.x() * scale), std::round(p.y() * scale)));
        return placed;
    };
    GlyphRunCache::Shaped scaled;
    for (const QGlyphRun& run : shaped.runs) {
        QGlyphRun copy = run;
        copy.setRawFont(ScaledFont(run.rawFont(), scale));
        if (!copy.rawFont().isValid()) return std::nullopt;
        copy.setPositions(place(run.positions()));
        const QRectF box = run.boundingRect();
        copy.setBoundingRect(QRectF(box.topLeft() * scale, box.size() * scale));
        scaled.runs.append(copy);
    }
    for (const auto& piece : shaped.pieces) {
        scaled.pieces.push_back({ScaledFont(piece.font, scale), piece.glyphs, place(piece.positions)});
        if (!scaled.pieces.back().font.isValid()) return std::nullopt;
    }
    scaled.holdable = shaped.holdable;
    scaled.ink = QRectF(shaped.ink.topLeft() * scale, shaped.ink.size() * scale);
    scaled.lineAscent = shaped.lineAscent * scale;
    scaled.width = shaped.width * scale;
    scaled.ascent = shaped.ascent * scale;
    scaled.descent = shaped.descent * scale;
    return scaled;
}

QRawFont GlyphRunMemo::ScaledFont(const QRawFont& font, double scale)
{
    // Fonts of one scale are held at a time; texts scaled earlier keep their own QRawFont copies.
    if (scale != m_fontScale) {
        m_scaledFonts.clear();
        m_fontScale = scale;
    }
    for (const auto& [from, to] : m_scaledFonts) {
        if (from == font) return to;
    }
    QRawFont scaled = font;
    scaled.setPixelSize(font.pixelSize() * scale);
    m_scaledFonts.emplace_back(font, scaled);
    return scaled;
}

GlyphRunMemo::Font& GlyphRunMemo::FontFor(const qs::LogFont& font)
{
    const std::size_t found =
        FindFromLast(m_fonts, m_last, [&font](const Font& known) { return known.record == font; });
    if (found < m_fonts.size()) return m_fonts[found];
    // The new font's index, taken before it is added: 2 when two are held.
    m_last = m_fonts.size();
    return m_fonts.emplace_back(font);
}

} // namespace platform::qt
