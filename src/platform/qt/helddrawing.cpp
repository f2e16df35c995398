#include "platform/qt/helddrawing.h"

#include <QPainter>

#include "platform/findfromlast.h"
#include "platform/qt/sametransform.h"

namespace platform::qt {

bool HeldDrawing::CanHold(const QGlyphRun& run) { return run.flags() == QGlyphRun::GlyphRunFlags{}; }

bool HeldDrawing::Holds(const QColor& colour)
{
    if (!IsEmpty()) return colour == m_colour;
    m_colour = colour;
    m_rgb = colour.rgb();
    return true;
}

bool HeldDrawing::Takes(bool empty, const QTransform& held, const QTransform& transform)
{
    return empty || SameTransform(held, transform);
}

bool HeldDrawing::Add(const QGlyphRun& run, QPointF offset, const QColor& colour, const QTransform& transform)
{
    if (!CanHold(run)) return false;
    return Add(run.rawFont(), run.glyphIndexes(), run.positions(), offset, colour, transform);
}

bool HeldDrawing::Add(const QRawFont& font, const QList<quint32>& glyphs, const QList<QPointF>& positions,
                      QPointF offset, const QColor& colour, const QTransform& transform)
{
    if (!Takes(m_runs.empty(), m_runTransform, transform) || !Holds(colour)) return false;
    if (m_runs.empty()) m_runTransform = transform;
    Run& into = RunFor(font);
    into.glyphs.append(glyphs);
    for (const QPointF& position : positions) into.positions.append(position + offset);
    return true;
}

bool HeldDrawing::Add(const QLineF& line, const QPen& pen, const QTransform& transform)
{
    if (!Takes(m_lines.empty(), m_lineTransform, transform) || !Holds(pen.color())) return false;
    if (m_lines.empty()) m_lineTransform = transform;
    LinesFor(pen).lines.append(line);
    return true;
}

bool HeldDrawing::Add(const QRect& pixels, const QColor& colour)
{
    if (!Holds(colour)) return false;
    m_pixels.append(pixels);
    return true;
}

// One call for them all: the engine fills each straight into the picture,
// where filling them one by one sets up its fill afresh for each.
void HeldDrawing::FillPixels(QPainter& painter, const QRect* rects, qsizetype count, const QColor& colour)
{
    const QBrush brush = painter.brush();
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    // Smoothed, the engine traces each rectangle as a shape.
    if (smooth) painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(rects, static_cast<int>(count));
    painter.setBrush(brush);
    if (smooth) painter.setRenderHint(QPainter::Antialiasing, true);
}

// A page draws in two or three fonts and pens at most: a look along them is
// quicker than a hash.
HeldDrawing::Run& HeldDrawing::RunFor(const QRawFont& font)
{
    const std::size_t found = FindFromLast(m_runs, m_lastRun, [&font](const Run& run) { return run.font == font; });
    if (found < m_runs.size()) return m_runs[found];
    m_lastRun = m_runs.size();
    m_runs.push_back({font, {}, {}});
    return m_runs.back();
}

HeldDrawing::Lines& HeldDrawing::LinesFor(const QPen& pen)
{
    for (Lines& lines : m_lines) {
        if (lines.pen == pen) return lines;
    }
    m_lines.push_back({pen, {}});
    return m_lines.back();
}

void HeldDrawing::DrawOn(QPainter& painter)
{
    // A PDF starts its state afresh at any setting of the transform, the
    // same one too.
    const QTransform before = painter.worldTransform();
    const auto use = [&painter](const QTransform& transform) {
        if (!SameTransform(painter.worldTransform(), transform)) painter.setWorldTransform(transform);
    };
    if (!m_lines.empty()) use(m_lineTransform);
    for (const Lines& lines : m_lines) {
        painter.setPen(lines.pen);
        painter.drawLines(lines.lines);
    }
    if (!m_pixels.empty()) {
        use(QTransform());
        FillPixels(painter, m_pixels.constData(), m_pixels.size(), m_colour);
    }
    if (!m_runs.empty()) {
        use(m_runTransform);
        // Glyphs take only the pen's colour; a pen of it already set is kept,
        // as a PDF writes each new one.
        if (painter.pen().style() == Qt::NoPen || painter.pen().color() != m_colour) painter.setPen(QPen(m_colour));
    }
    for (const Run& run : m_runs) {
        QGlyphRun glyphs;
        glyphs.setRawFont(run.font);
        glyphs.setGlyphIndexes(run.glyphs);
        glyphs.setPositions(run.positions);
        painter.drawGlyphRun(QPointF(0, 0), glyphs);
    }
    m_runs.clear();
    m_lines.clear();
    m_pixels.clear();
    use(before);
}

} // namespace platform::qt
