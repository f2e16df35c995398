#include <QPainter>
#include <QPainterPath>

#include "qscore/panes/buttonimages.h"
#include "qscore/panes/images/registerimages.h"

namespace qs {

namespace {

// A short five-line staff across the picture, so that the clefs that share
// a sign (alto and tenor) show the line they mark.
constexpr double kClefStaffLineGap = 3.5;
constexpr double kClefStaffTopLine = 3.0;

void DrawClefButtonStaff(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setPen(QPen(QColor(90, 90, 90), 0.8));
    for (int line = 0; line < 5; ++line) {
        const double y = box.top() + kClefStaffTopLine + line * kClefStaffLineGap + 0.5;
        painter.drawLine(QPointF(box.left() + 3, y), QPointF(box.right() - 3, y));
    }
    painter.restore();
}

// The clef sign over the staff, its outline filling the rows from the staff
// position top to bottom (0 the top line, 4 the bottom one, in steps of a line).
ButtonImages::DrawFunction StaveClefPicture(SymbolIndex sign, double top, double bottom)
{
    return [sign, top, bottom](QPainter& painter, const QRectF& box) {
        DrawClefButtonStaff(painter, box);
        const QRectF rows(box.left(), box.top() + kClefStaffTopLine + top * kClefStaffLineGap, box.width(),
                          (bottom - top) * kClefStaffLineGap);
        // DrawMusicSign insets its box by a pixel each side.
        DrawMusicSign(painter, sign, rows.adjusted(0, -1, 0, 1), 1.0);
    };
}

// A curly brace the height of the picture, its point to the left.
void DrawCurlyBrace(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.6));
    const double x = box.center().x();
    const double top = box.top() + 1;
    const double bottom = box.bottom() - 1;
    const double middle = box.center().y();
    QPainterPath brace(QPointF(x + 3, top));
    brace.cubicTo(QPointF(x - 1, top), QPointF(x + 1, middle), QPointF(x - 3, middle));
    brace.cubicTo(QPointF(x + 1, middle), QPointF(x - 1, bottom), QPointF(x + 3, bottom));
    painter.drawPath(brace);
    painter.restore();
}

// A square bracket: a thick upright bar with a short hook at each end, as a
// square brace joins staves on the page.
void DrawSquareBracket(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const double left = box.center().x() - 3;
    painter.drawRect(QRectF(left, box.top() + 2, 3, box.height() - 4));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(left, box.top() + 2.5), QPointF(left + 8, box.top() + 1));
    painter.drawLine(QPointF(left, box.bottom() - 2.5), QPointF(left + 8, box.bottom() - 1));
    painter.restore();
}

} // namespace

// The clefs of the stave palette's buttons and of the clef palette (with
// its pressed forms): each clef on a short staff. Edit Stave shows them
// beside its clef buttons, and its two brace styles beside its brace buttons.
void RegisterListImages(ButtonImages& images)
{
    images.Register({2267, 2268}, StaveClefPicture(SymbolIndex::TREBLECLEF, -0.8, 4.9));
    images.Register({2015, 2016}, StaveClefPicture(SymbolIndex::BASSCLEF, 0, 3.2));
    images.Register({2012, 2013}, StaveClefPicture(SymbolIndex::ALTOCLEF, 0, 4));
    images.Register({2255, 2256}, StaveClefPicture(SymbolIndex::TENORCLEF, -1, 3));
    images.Register(3007, StaveClefPicture(SymbolIndex::DRUMCLEF, 0.5, 3.5));
    images.Register({2318, 2320}, StaveClefPicture(SymbolIndex::BarberShopTrebleClef, -0.8, 4.9));
    images.Register({2319, 2321}, StaveClefPicture(SymbolIndex::BarberShopBassClef, 0, 4.5));
    images.Register(3004, DrawCurlyBrace);
    images.Register(3005, DrawSquareBracket);
}

} // namespace qs
