#include "platform/qt/helddrawing.h"

#include <QPainter>

namespace platform::qt {

bool HeldDrawing::CanHold(const QGlyphRun& run) { return run.flags() == QGlyphRun::GlyphRunFlags{}; }

bool HeldDrawing::Holds(const QColor& colour)
{
    if (!IsEmpty() && colour != m_colour) return false;
    m_colour = colour;
    return true;
}

bool HeldDrawing::Add(const QGlyphRun& run, QPointF offset, const QColor& colour)
{
    if (!CanHold(run) || !Holds(colour)) return false;
    Run& into = RunFor(run.rawFont());
    into.glyphs.append(run.glyphIndexes());
    const QList<QPointF> positions = run.positions();
    for (const QPointF& position : positions) into.positions.append(position + offset);
    return true;
}

bool HeldDrawing::Add(const QLineF& line, const QPen& pen)
{
    if (!Holds(pen.color())) return false;
    LinesFor(pen).lines.append(line);
    return true;
}

// A page draws in two or three fonts and pens at most: a look along them is
// quicker than a hash.
HeldDrawing::Run& HeldDrawing::RunFor(const QRawFont& font)
{
    for (Run& run : m_runs) {
        if (run.font == font) return run;
    }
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
    for (const Lines& lines : m_lines) {
        painter.setPen(lines.pen);
        painter.drawLines(lines.lines);
    }
    if (!m_runs.empty()) painter.setPen(QPen(m_colour));
    for (const Run& run : m_runs) {
        QGlyphRun glyphs;
        glyphs.setRawFont(run.font);
        glyphs.setGlyphIndexes(run.glyphs);
        glyphs.setPositions(run.positions);
        painter.drawGlyphRun(QPointF(0, 0), glyphs);
    }
    m_runs.clear();
    m_lines.clear();
}

} // namespace platform::qt
