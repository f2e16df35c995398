#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <cstddef>
#include <mutex>
#include <unordered_map>

class QPaintDevice;

namespace platform::qt {

// Texts shaped once per font, size and device resolution and drawn from then
// on as glyph runs: a music sign, drawn thousands of times on a page, is not
// shaped anew each time. Screen, printer, PDF and image devices share it, each
// by its own resolution, so a sign keeps its size on every one.
class GlyphRunCache {
public:
    // A text as drawText would place it: the glyphs laid out from the top of
    // the line, and the font's measures with which the caller aligns it.
    struct Shaped {
        QList<QGlyphRun> runs;
        double lineAscent{};
        double width{};
        double ascent{};
        double descent{};
    };

    // The one the program draws with.
    static GlyphRunCache& Shared();

    // The text in the font on the device (its resolution; none for the screen's).
    [[nodiscard]] Shaped Find(const QFont& font, const QPaintDevice* device, const QString& text);
    [[nodiscard]] std::size_t Size() const;
    void Clear();

private:
    struct Key {
        QString font;
        int dpiX{};
        int dpiY{};
        QString text;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // Past this many texts the cache starts again, so that free text drawn in
    // ever new words cannot grow it without end.
    static constexpr std::size_t kLimit = 16384;

    static Shaped Shape(const QFont& font, const QPaintDevice* device, const QString& text);
    // The font's key, made once for a run of signs in one font: making it
    // writes the whole font out as text.
    const QString& FontKey(const QFont& font);

    mutable std::mutex m_mutex;
    QFont m_lastFont;
    QString m_lastFontKey{m_lastFont.key()};
    std::unordered_map<Key, Shaped, KeyHash> m_shaped;
};

} // namespace platform::qt
