#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/logfont.h"

class QPaintDevice;

namespace platform::qt {

class QtTextMeasure;

// Texts shaped once per font, size and device resolution and drawn from then
// on as glyph runs: a music sign, drawn thousands of times on a page, is not
// shaped anew each time. Screen, printer, PDF and image devices share it, each
// by its own resolution, so a sign keeps its size on every one.
//
// Each thread has a cache of its own: the raw fonts of shaped runs stand on
// font engines that belong to the thread that made them, so a run shaped on
// one thread is never drawn on another.
class GlyphRunCache {
public:
    // A text as drawText would place it: the glyphs laid out from the top of
    // the line, and the font's measures with which the caller aligns it.
    struct Shaped {
        // One font's glyphs of a run, taken out once for drawing held back.
        struct Piece {
            QRawFont font;
            QList<quint32> glyphs;
            QList<QPointF> positions;
        };
        QList<QGlyphRun> runs;
        // The runs' glyphs; empty where a run draws more than its glyphs
        // (underline and the like) and the text cannot be held back.
        std::vector<Piece> pieces;
        bool holdable{};
        // What the glyphs cover, from the top of the line: it may reach past
        // the advance and the font's ascent and descent.
        QRectF ink;
        double lineAscent{};
        double width{};
        double ascent{};
        double descent{};
    };

    // The one the calling thread draws with.
    static GlyphRunCache& Shared();

    // The UTF-8 text in the font record on the device (its resolution; none
    // for the screen's). Found by the record itself, so that a sign already
    // shaped costs no font and no conversion of its text; the measure makes
    // the font for a text not shaped yet.
    [[nodiscard]] Shaped Find(const qs::LogFont& font, const QtTextMeasure& measure, const QPaintDevice* device,
                              std::string_view text);
    [[nodiscard]] std::size_t Size() const;
    void Clear();

private:
    struct Key {
        qs::LogFont font;
        int dpiX{};
        int dpiY{};
        std::string text;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // Past this many texts the cache starts again, so that free text drawn in
    // ever new words cannot grow it without end.
    static constexpr std::size_t kLimit = 16384;

    static Shaped Shape(const QFont& font, const QPaintDevice* device, const QString& text);

    std::unordered_map<Key, Shaped, KeyHash> m_shaped;
};

} // namespace platform::qt
