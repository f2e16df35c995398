/*
 * Draws the About picture from back to front: paper, stave, notes, then the quill.
 * PaintAboutPicture derives the positions from the size of the card and puts those of the stave in
 * a Stave, from which the notes and the nib take their heights. The helpers leave their pens and
 * brushes set, so PaintAboutPicture saves the painter's state first and restores it last.
 */
#include "qscore/dlg/settings/aboutpicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <array>

namespace qs::dlg {
namespace {

const QColor kInk(52, 44, 38);
const QColor kStaveLine(150, 146, 140);
const QColor kPaperEdge(242, 235, 216);
const QColor kFeatherLight(236, 230, 214);
const QColor kFeatherDark(176, 160, 132);
const QColor kQuillShaft(120, 98, 70);

// Staff steps of the notes, counted down from the top line in half gaps.
constexpr std::array kNoteSteps{6, 4, 3, 5, 2};

struct Stave {
    double left;
    double right;
    double top;
    double gap;
    // Step 0 is the top line and step 8 the bottom one; even steps lie on lines, odd ones between
    // them. With top 155 and gap 9, step 3 gives 168.5.
    [[nodiscard]] double StepY(int step) const { return top + step * gap / 2; }
};

void PaintPaper(QPainter& painter, const QRectF& area)
{
    QLinearGradient paper(area.topLeft(), area.bottomLeft());
    // Two white stops keep the upper 55 percent flat; the tint starts only below them.
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(0.55, Qt::white);
    paper.setColorAt(1.0, kPaperEdge);
    painter.fillRect(area, paper);
}

void PaintStave(QPainter& painter, const Stave& stave)
{
    painter.setPen(QPen(kStaveLine, 1.0));
    for (int line = 0; line < 5; ++line) {
        const double y = stave.top + line * stave.gap;
        painter.drawLine(QPointF(stave.left, y), QPointF(stave.right, y));
    }
    // Five lines span four gaps, so this upright closes the stave's left end exactly.
    painter.drawLine(QPointF(stave.left, stave.top), QPointF(stave.left, stave.top + 4 * stave.gap));
}

// A crotchet: a slanted filled head with its stem up on the right.
void PaintNote(QPainter& painter, const Stave& stave, double x, int step)
{
    const double y = stave.StepY(step);
    const double g = stave.gap;
    // Moving before turning makes the head tilt about its own centre. The restore ends the tilt,
    // so that the stem below is drawn upright.
    painter.save();
    painter.translate(x, y);
    painter.rotate(-20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(0, 0), 0.62 * g, 0.42 * g);
    painter.restore();
    painter.setPen(QPen(kInk, 1.3));
    // At 0.55 gaps the stem starts just inside the head's right edge, which leaves no break
    // between them.
    const double stemX = x + 0.55 * g;
    painter.drawLine(QPointF(stemX, y - 0.15 * g), QPointF(stemX, y - 3.4 * g));
}

// A feather from the nib, up and to the right, with the shaft through it.
void PaintQuill(QPainter& painter, QPointF nib, QPointF end, double width)
{
    const QPointF along = end - nib;
    // A vector at right angles to the shaft, its length the given fraction of the quill's. For
    // along (10, -10) and width 0.16 it is (1.6, 1.6), below and to the right.
    const QPointF across(-along.y() * width, along.x() * width);
    const QPointF vaneStart = nib + along * 0.18;

    QPainterPath vane;
    vane.moveTo(vaneStart);
    // One curve runs out to the tip on one side and the next returns on the other with smaller
    // offsets, so the feather is lopsided.
    vane.cubicTo(vaneStart + along * 0.25 + across, nib + along * 0.8 + across * 0.9, end);
    vane.cubicTo(nib + along * 0.75 - across * 0.55, vaneStart + along * 0.3 - across * 0.6, vaneStart);
    QLinearGradient shade(vaneStart + across, vaneStart - across);
    shade.setColorAt(0.0, kFeatherLight);
    shade.setColorAt(1.0, kFeatherDark);
    painter.setBrush(shade);
    painter.setPen(QPen(kFeatherDark.darker(120), 0.8));
    painter.drawPath(vane);

    // A few barbs, slanting back from the shaft.
    painter.setPen(QPen(kFeatherDark.darker(115), 0.6));
    // Running from 1 to 7 leaves both ends of the vane without barbs; dividing by 8.0 keeps the
    // fraction.
    for (int i = 1; i < 8; ++i) {
        const QPointF on = vaneStart + (end - vaneStart) * (i / 8.0);
        painter.drawLine(on, on - along * 0.06 + across * 0.5);
        painter.drawLine(on, on - along * 0.06 - across * 0.35);
    }
    // The shaft goes over the vane and barbs, and the inked tip over the shaft's first twentieth.
    painter.setPen(QPen(kQuillShaft, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(nib, end);
    painter.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(nib, nib + along * 0.05);
}

} // namespace

void PaintAboutPicture(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(area);
    PaintPaper(painter, card);

    const double gap = card.height() / 28.0;
    const Stave stave{card.left() + card.width() * 0.04, card.right() - card.width() * 0.04,
                      card.top() + card.height() * 0.62, gap};
    PaintStave(painter, stave);
    // On a card 452 wide the first note is at about 63 and the spacing about 41, which puts the
    // nib, one place after the fifth note, near 267.
    const double firstX = stave.left + card.width() * 0.1;
    const double step = card.width() * 0.09;
    for (std::size_t i = 0; i < kNoteSteps.size(); ++i) PaintNote(painter, stave, firstX + i * step, kNoteSteps[i]);

    // The quill writes the next note, its feather over the right of the card.
    const QPointF nib(firstX + kNoteSteps.size() * step, stave.StepY(4));
    PaintQuill(painter, nib, QPointF(card.right() - card.width() * 0.05, card.top() + card.height() * 0.08), 0.16);
    painter.restore();
}

} // namespace qs::dlg
