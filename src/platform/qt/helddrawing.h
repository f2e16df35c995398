#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QTransform>

#include <vector>

class QPainter;

namespace platform::qt {

// Drawing held back to be done together: the glyphs of each font gathered
// into one run with many positions, and the lines of each pen into one call,
// all in one colour. Signs and lines each keep the world transform they came
// in, as text is placed in other coordinates than shapes; the rest of the
// painter's state is that of the moment they came (the device context draws
// what it holds before that state changes). Pixels of one colour come out
// the same whatever order they are drawn in, so a page of signs and stems
// costs a few calls, not one per sign, on screen and in a PDF.
class HeldDrawing {
public:
    [[nodiscard]] bool IsEmpty() const { return m_runs.empty() && m_lines.empty() && m_pixels.empty(); }
    [[nodiscard]] QColor Colour() const { return m_colour; }
    // The same as a number, for a quick comparison with every part drawn.
    [[nodiscard]] QRgb Rgb() const { return m_rgb; }
    // Whether signs in the transform join those held.
    [[nodiscard]] bool TakesSigns(const QTransform& transform) const
    {
        return Takes(m_runs.empty(), m_runTransform, transform);
    }

    // False for a run that draws more than its glyphs (underline and the like).
    [[nodiscard]] static bool CanHold(const QGlyphRun& run);
    // False, and nothing added, for a run in another colour than what is
    // held, in another transform than the signs held, or one that cannot be
    // held.
    bool Add(const QGlyphRun& run, QPointF offset, const QColor& colour, const QTransform& transform);
    // The same for a run's glyphs already taken out of it.
    bool Add(const QRawFont& font, const QList<quint32>& glyphs, const QList<QPointF>& positions, QPointF offset,
             const QColor& colour, const QTransform& transform);
    // False, and nothing added, for a pen in another colour than what is
    // held, or a transform other than the lines held.
    bool Add(const QLineF& line, const QPen& pen, const QTransform& transform);
    // A rectangle of whole device pixels to fill; false, and nothing added,
    // for another colour than what is held.
    bool Add(const QRect& pixels, const QColor& colour);
    // Draws what is held, then holds nothing. The painter's pen is left set
    // to one of the held colour's, or to none; its transform is the one it had.
    void DrawOn(QPainter& painter);
    // Fills rectangles of whole pixels in the painter's current coordinates,
    // which only move. The pen is left at none; the brush and hints as they were.
    static void FillPixels(QPainter& painter, const QRect* rects, qsizetype count, const QColor& colour);

private:
    struct Run {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    struct Lines {
        QPen pen;
        QList<QLineF> lines;
    };
    bool Holds(const QColor& colour);
    // Whether what is held of one kind (none yet, or in `held`) takes the transform.
    static bool Takes(bool empty, const QTransform& held, const QTransform& transform);
    Run& RunFor(const QRawFont& font);
    Lines& LinesFor(const QPen& pen);

    QColor m_colour;
    QRgb m_rgb{};
    QTransform m_runTransform;
    QTransform m_lineTransform;
    std::vector<Run> m_runs;
    // The run added to last: signs of one font come one after another.
    std::size_t m_lastRun{0};
    std::vector<Lines> m_lines;
    // In device units, whatever the transform.
    QList<QRect> m_pixels;
};

} // namespace platform::qt
