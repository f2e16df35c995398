#include "platform/qt/glyphruncache.h"

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPaintDevice>
#include <QTextLayout>
#include <QTextLine>

#include <functional>

namespace platform::qt {

GlyphRunCache& GlyphRunCache::Shared()
{
    static GlyphRunCache cache;
    return cache;
}

std::size_t GlyphRunCache::KeyHash::operator()(const Key& key) const
{
    std::size_t hash = qHash(key.font);
    hash = hash * 31 + qHash(key.text);
    hash = hash * 31 + std::hash<int>{}(key.dpiX);
    return hash * 31 + std::hash<int>{}(key.dpiY);
}

GlyphRunCache::Shaped GlyphRunCache::Find(const QFont& font, const QPaintDevice* device, const QString& text)
{
    const std::scoped_lock lock(m_mutex);
    Key key{FontKey(font), device != nullptr ? device->logicalDpiX() : 0, device != nullptr ? device->logicalDpiY() : 0,
            text};
    if (const auto found = m_shaped.find(key); found != m_shaped.end()) return found->second;
    if (m_shaped.size() >= kLimit) m_shaped.clear();
    return m_shaped.emplace(std::move(key), Shape(font, device, text)).first->second;
}

// A font handed out again and again is one shared object: comparing it is
// comparing one pointer.
const QString& GlyphRunCache::FontKey(const QFont& font)
{
    if (!(font == m_lastFont)) {
        m_lastFont = font;
        m_lastFontKey = font.key();
    }
    return m_lastFontKey;
}

std::size_t GlyphRunCache::Size() const
{
    const std::scoped_lock lock(m_mutex);
    return m_shaped.size();
}

void GlyphRunCache::Clear()
{
    const std::scoped_lock lock(m_mutex);
    m_shaped.clear();
}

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
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        shaped.lineAscent = line.ascent();
        shaped.runs = layout.glyphRuns();
    }
    return shaped;
}

} // namespace platform::qt
