#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRawFont>

#include <vector>

class QPainter;

namespace platform::qt {

// Drawing held back to be done together: the glyphs of each font gathered
// into one run with many positions, and the lines of each pen into one call,
// all in one colour and in the painter's state of the moment they came (the
// device context draws what it holds before that state changes). Pixels of
// one colour come out the same whatever order they are drawn in, so a page
// of signs and stems costs a few calls, not one per sign, on screen and in
// a PDF.
class HeldDrawing {
public:
    [[nodiscard]] bool IsEmpty() const { return m_runs.empty() && m_lines.empty(); }
    [[nodiscard]] QColor Colour() const { return m_colour; }

    // False for a run that draws more than its glyphs (underline and the like).
    [[nodiscard]] static bool CanHold(const QGlyphRun& run);
    // False, and nothing added, for a run in another colour than what is
    // held or one that cannot be held.
    bool Add(const QGlyphRun& run, QPointF offset, const QColor& colour);
    // The same for a run's glyphs already taken out of it.
    bool Add(const QRawFont& font, const QList<quint32>& glyphs, const QList<QPointF>& positions, QPointF offset,
             const QColor& colour);
    // False, and nothing added, for a pen in another colour than what is held.
    bool Add(const QLineF& line, const QPen& pen);
    // Draws what is held, then holds nothing. The painter's pen is left set
    // to one of the held colour's.
    void DrawOn(QPainter& painter);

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
    Run& RunFor(const QRawFont& font);
    Lines& LinesFor(const QPen& pen);

    QColor m_colour;
    std::vector<Run> m_runs;
    // The run added to last: signs of one font come one after another.
    std::size_t m_lastRun{0};
    std::vector<Lines> m_lines;
};

} // namespace platform::qt
