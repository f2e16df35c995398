/*
 * Lays a text out with Qt for one font and resolution and keeps the resulting glyph runs for the
 * thread. Find looks the text up by font record, resolution and bytes, and on a miss has Shape
 * build the entry from the QFont the measure supplies. Shape takes the measures, lays out a single
 * line, then derives from its runs the ink box and the pieces HeldDrawing can gather.
 */
#include "platform/qt/glyphruncache.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>
#include <QTextLine>

#include <algorithm>
#include <functional>

#include "platform/qt/helddrawing.h"
#include "platform/qt/qttextmeasure.h"

namespace platform::qt {

namespace {

// Order counts: from 1, mixing 2 then 3 gives 1026, but 3 then 2 gives 1056, so swapped fields
// tend to hash apart.
void Mix(std::size_t& hash, std::size_t value) { hash = hash * 31 + value; }

} // namespace

GlyphRunCache& GlyphRunCache::Shared()
{
    thread_local GlyphRunCache cache;
    return cache;
}

// Equal keys must hash alike, so mix in only what Key's == compares.
std::size_t GlyphRunCache::KeyHash::operator()(const Key& key) const
{
    const qs::LogFont& f = key.font;
    std::size_t hash = std::hash<std::string_view>{}(key.text);
    for (const int value : {f.height, f.width, f.escapement, f.orientation, f.weight, key.dpiX, key.dpiY})
        Mix(hash, std::hash<int>{}(value));
    for (const int value :
         {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision, f.quality, f.pitchAndFamily})
        Mix(hash, static_cast<std::size_t>(value));
    Mix(hash, std::hash<std::string_view>{}(std::string_view(f.faceName.data(), f.faceName.size())));
    return hash;
}

GlyphRunCache::Shaped GlyphRunCache::Find(const qs::LogFont& font, const QtTextMeasure& measure,
                                          const QPaintDevice* device, std::string_view text)
{
    Key key{font, device != nullptr ? device->logicalDpiX() : 0, device != nullptr ? device->logicalDpiY() : 0,
            std::string(text)};
    if (const auto found = m_shaped.find(key); found != m_shaped.end()) return found->second;
    // Emptied only on a miss and before inserting, so the map never exceeds kLimit; callers hold
    // copies, which this leaves intact.
    if (m_shaped.size() >= kLimit) m_shaped.clear();
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return m_shaped.emplace(std::move(key), Shape(measure.FontFor(font), device, string)).first->second;
}

std::size_t GlyphRunCache::Size() const { return m_shaped.size(); }

void GlyphRunCache::Clear() { m_shaped.clear(); }

GlyphRunCache::Shaped GlyphRunCache::Shape(const QFont& font, const QPaintDevice* device, const QString& text)
{
    Shaped shaped;
    // The measures the text is aligned by are those drawText was aligned by.
    const QFontMetricsF metrics(font);
    shaped.width = metrics.horizontalAdvance(text);
    shaped.ascent = metrics.ascent();
    shaped.descent = metrics.descent();

    // Shaped for the device as the painter would resolve the font for it.
    QTextLayout layout(text, font, device);
    // Keeps the shaping past endLayout, which would otherwise drop it before glyphRuns reads it.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    // No width is set, so endLayout fits the text without wrapping.
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        shaped.lineAscent = line.ascent();
        shaped.runs = layout.glyphRuns();
    }
    for (const QGlyphRun& run : shaped.runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // A glyph's box is relative to its origin on the baseline; its position moves it into the
        // layout's coordinates.
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            shaped.ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
    }
    // Also true with no runs at all, when pieces stays empty.
    shaped.holdable = std::ranges::all_of(shaped.runs, [](const QGlyphRun& run) { return HeldDrawing::CanHold(run); });
    if (shaped.holdable) {
        for (const QGlyphRun& run : shaped.runs)
            shaped.pieces.push_back({run.rawFont(), run.glyphIndexes(), run.positions()});
    }
    return shaped;
}

} // namespace platform::qt
