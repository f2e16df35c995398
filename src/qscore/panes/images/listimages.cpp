#include <QPainter>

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

} // namespace

// The clefs of the stave palette's buttons and of the clef palette (with
// its pressed forms): each clef on a short staff.
void RegisterListImages(ButtonImages& images)
{
    images.Register({2267, 2268}, StaveClefPicture(SymbolIndex::TREBLECLEF, -0.8, 4.9));
    images.Register({2015, 2016}, StaveClefPicture(SymbolIndex::BASSCLEF, 0, 3.2));
    images.Register({2012, 2013}, StaveClefPicture(SymbolIndex::ALTOCLEF, 0, 4));
    images.Register({2255, 2256}, StaveClefPicture(SymbolIndex::TENORCLEF, -1, 3));
    images.Register(3007, StaveClefPicture(SymbolIndex::DRUMCLEF, 0.5, 3.5));
    images.Register({2318, 2320}, StaveClefPicture(SymbolIndex::BarberShopTrebleClef, -0.8, 4.9));
    images.Register({2319, 2321}, StaveClefPicture(SymbolIndex::BarberShopBassClef, 0, 4.5));
}

} // namespace qs
