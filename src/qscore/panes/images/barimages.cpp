// The pictures of the tool bar and the status bar: file commands, editing
// tools, view commands, the mode switches and the page buttons. Every tool
// that has an inverted form (beam, tie, slur, tuplet) gets a picture with its
// curve or bracket on the other side of the notes.
#include <QPainter>
#include <QPainterPath>

#include <utility>

#include "qscleancore/symbolindex.h"
#include "qscore/panes/buttonimages.h"
#include "qscore/panes/images/registerimages.h"

namespace qs {
namespace {

// Ink serves for both strokes and solid fills, and paper for white areas such as sheets, the disk
// label and the lens, so a change here reaches nearly the whole set of pictures.
const QColor kBarInk(30, 30, 30);
const QColor kBarPaper(255, 255, 255);

// One note head of the bar pictures: a tilted oval.
void BarHead(QPainter& painter, QPointF centre)
{
    // The tilt is a rotation of the whole painter, so it has to be undone before the caller draws
    // a stem or curve. The restore also gives the caller its own pen and brush back.
    painter.save();
    painter.translate(centre);
    painter.rotate(-20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarInk);
    painter.drawEllipse(QPointF(0, 0), 2.6, 1.9);
    painter.restore();
}

// A head with its stem, up or down from it; the stem's far end comes back.
QPointF BarStemmedHead(QPainter& painter, QPointF centre, double stem, bool up)
{
    // The stem sits 2.3 to the side, just inside the head's half width of 2.6, so the two touch:
    // on the right for a stem going up, on the left for one going down. The ink pen, 1.0 wide,
    // stays set on return. BarBeam hangs its beam on the returned point.
    BarHead(painter, centre);
    const double x = up ? centre.x() + 2.3 : centre.x() - 2.3;
    const QPointF end(x, up ? centre.y() - stem : centre.y() + stem);
    painter.setPen(QPen(kBarInk, 1.0));
    painter.drawLine(QPointF(x, centre.y()), end);
    return end;
}

// Clears the brush as well as setting the pen, so a caller that wants a filled shape must set its
// brush after this call, not before it.
void BarInk(QPainter& painter, double width = 1.2)
{
    painter.setPen(QPen(kBarInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

// A curve from a to b bowing by `bow` (negative bows upward), drawn as a thin crescent.
void BarCurve(QPainter& painter, QPointF a, QPointF b, double bow)
{
    // A quadratic curve reaches only halfway to its control point, so the arc's middle moves by
    // half of `bow`: 3.5 gives a curve 1.75 deep.
    const QPointF middle((a.x() + b.x()) / 2, (a.y() + b.y()) / 2 + bow);
    QPainterPath path(a);
    path.quadTo(middle, b);
    // The way back to a uses a control point 1.6 nearer the chord. Halved in the same way, that
    // leaves the crescent 0.8 thick in the middle and pointed at both ends. The sign test keeps
    // the inner edge on the chord's side whichever way the curve bows.
    path.quadTo(middle + QPointF(0, bow > 0 ? -1.6 : 1.6), a);
    painter.setPen(QPen(kBarInk, 0.8));
    painter.setBrush(kBarInk);
    painter.drawPath(path);
}

// The outline leaves out the top right corner, cut from (2, -8) to (6, -4) around the centre, and
// the closing polyline draws the two edges of the folded flap within that cut.
void BarNewFile(QPainter& painter, const QRectF& box)
{
    const QPointF c = box.center();
    QPainterPath page;
    page.moveTo(c.x() - 6, c.y() - 8);
    page.lineTo(c.x() + 2, c.y() - 8);
    page.lineTo(c.x() + 6, c.y() - 4);
    page.lineTo(c.x() + 6, c.y() + 8);
    page.lineTo(c.x() - 6, c.y() + 8);
    page.closeSubpath();
    BarInk(painter, 1.0);
    painter.setBrush(kBarPaper);
    painter.drawPath(page);
    painter.drawPolyline(QPolygonF{{c.x() + 2, c.y() - 8}, {c.x() + 2, c.y() - 4}, {c.x() + 6, c.y() - 4}});
}

// The back of the folder goes first in a darker yellow. The lighter front is painted over it,
// slanted and reaching 3 further right, which makes the folder look open.
void BarOpenFile(QPainter& painter, const QRectF& box)
{
    const QPointF c = box.center();
    BarInk(painter, 1.0);
    painter.setBrush(QColor(235, 190, 70));
    painter.drawPolygon(QPolygonF{{c.x() - 9, c.y() - 6},
                                  {c.x() - 4, c.y() - 6},
                                  {c.x() - 2, c.y() - 4},
                                  {c.x() + 7, c.y() - 4},
                                  {c.x() + 7, c.y() + 7},
                                  {c.x() - 9, c.y() + 7}});
    painter.setBrush(QColor(250, 215, 110));
    painter.drawPolygon(
        QPolygonF{{c.x() - 7, c.y() - 1}, {c.x() + 10, c.y() - 1}, {c.x() + 7, c.y() + 7}, {c.x() - 9, c.y() + 7}});
}

// Painted from back to front: the body, the label at the top, the shutter at the bottom, and last
// the slot. The slot has the body's own blue, so it looks like a hole through the shutter; a new
// body colour must be changed in both places.
void BarSaveFile(QPainter& painter, const QRectF& box)
{
    const QRectF disk(box.center().x() - 8, box.center().y() - 8, 16, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 70, 150));
    painter.drawRoundedRect(disk, 1.5, 1.5);
    painter.setBrush(kBarPaper);
    painter.drawRect(QRectF(disk.left() + 3, disk.top() + 1, 10, 6));
    painter.setBrush(QColor(190, 190, 200));
    painter.drawRect(QRectF(disk.left() + 4, disk.bottom() - 6, 8, 5));
    painter.setBrush(QColor(40, 70, 150));
    painter.drawRect(QRectF(disk.left() + 9, disk.bottom() - 5, 2, 3));
}

// The order of painting gives the depth. The casing covers the last pixel of the sheet going in,
// which ends at -2 while the casing starts at -3. The sheet coming out is painted over the
// casing's lower edge, from 3 to 8.
void BarPrint(QPainter& painter, const QRectF& box)
{
    const QPointF c = box.center();
    BarInk(painter, 1.0);
    painter.setBrush(kBarPaper);
    painter.drawRect(QRectF(c.x() - 5, c.y() - 8, 10, 6));
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRoundedRect(QRectF(c.x() - 9, c.y() - 3, 18, 8), 1.5, 1.5);
    painter.setBrush(kBarPaper);
    painter.drawRect(QRectF(c.x() - 5, c.y() + 3, 10, 5));
    // A point is drawn with the pen alone, so the lamp's size is the pen width of 1.5.
    painter.setPen(QPen(QColor(0, 160, 0), 1.5));
    painter.drawPoint(QPointF(c.x() + 6, c.y() - 1));
}

void BarPointer(QPainter& painter, const QRectF& box)
{
    // The arrow hangs from the top of the box instead of being centred in height. Its lowest
    // corner is 15 below the tip, so it needs a box at least 17 high.
    const QPointF tip(box.center().x() - 4, box.top() + 2);
    const QPolygonF arrow{tip,
                          tip + QPointF(0, 13),
                          tip + QPointF(3.2, 10),
                          tip + QPointF(5.6, 15),
                          tip + QPointF(7.6, 14),
                          tip + QPointF(5.2, 9.2),
                          tip + QPointF(9.5, 9.2)};
    BarInk(painter, 1.0);
    painter.setBrush(kBarPaper);
    painter.drawPolygon(arrow);
}

void BarNewObject(QPainter& painter, const QRectF& box)
{
    DrawMusicSign(painter, SymbolIndex::CROTCHETNOTE, box, 0.85);
}

// Two quavers joined by a beam above their heads, or below them.
void BarBeam(QPainter& painter, const QRectF& box, bool inverted)
{
    // `up` follows from `inverted` and mirrors the picture top to bottom: head height, stem
    // direction and beam thickness all take their sign from it.
    const QPointF c = box.center();
    const bool up = !inverted;
    const double headY = up ? c.y() + 5 : c.y() - 5;
    const QPointF a = BarStemmedHead(painter, {c.x() - 5, headY}, 11, up);
    // The second head stands 1 nearer the beam and its stem is 1 shorter, so both stems end level.
    // Upright, the heads are at 5 and 4 below the centre and the stems 11 and 10 long, so both end
    // 6 above it. Change one of the two offsets and the beam slants.
    const QPointF b = BarStemmedHead(painter, {c.x() + 4, headY - (up ? 1 : -1)}, 11 - 1, up);
    QPainterPath beam;
    // The beam thickens from the stem ends back towards the heads, so the stems never stick out
    // past its outer edge.
    const double thick = up ? 2.5 : -2.5;
    beam.moveTo(a);
    beam.lineTo(b);
    beam.lineTo(b + QPointF(0, thick));
    beam.lineTo(a + QPointF(0, thick));
    beam.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarInk);
    painter.drawPath(beam);
}

// Two heads on one line joined by a flat curve below them, or above.
void BarTie(QPainter& painter, const QRectF& box, bool inverted)
{
    const QPointF c = box.center();
    // The heads move 2 away from the curve's side to leave room for it. In the plain form they lie
    // at -2, the curve's ends at 1.5 and its lowest point at about 3.25 below the centre.
    const QPointF left(c.x() - 7, c.y() + (inverted ? 2 : -2));
    const QPointF right(c.x() + 7, left.y());
    BarHead(painter, left);
    BarHead(painter, right);
    const double side = inverted ? -3.5 : 3.5;
    BarCurve(painter, left + QPointF(2, side), right + QPointF(-2, side), inverted ? -3.5 : 3.5);
}

// Three heads at different heights under one long arc, or over it.
void BarSlur(QPainter& painter, const QRectF& box, bool inverted)
{
    const QPointF c = box.center();
    // The shift moves all three heads away from the arc, down when it runs above them and up when
    // it runs below.
    const double shift = inverted ? -3 : 3;
    const QPointF heads[]{{c.x() - 9, c.y() + 2 + shift}, {c.x(), c.y() - 1 + shift}, {c.x() + 9, c.y() + 3 + shift}};
    for (const auto& head : heads) BarHead(painter, head);
    // The arc is tied to the outer heads only, 4 away from their centres; the middle head has no
    // part in its shape. In the plain form the ends lie at 1 and 2 below the centre, and a bow of
    // -5 lifts the middle to 1 above it.
    const double side = inverted ? 4 : -4;
    BarCurve(painter, heads[0] + QPointF(0, side), heads[2] + QPointF(0, side), inverted ? 4 : -5);
}

// Three heads with a bracket and a 3 over them, or under them.
void BarTuplet(QPainter& painter, const QRectF& box, bool inverted)
{
    const QPointF c = box.center();
    const double headY = inverted ? c.y() - 5 : c.y() + 5;
    for (const double x : {c.x() - 8, c.x(), c.x() + 8}) BarHead(painter, {x, headY});
    // The bracket is placed from the edge of the box while the heads are placed from its centre,
    // so a taller box widens the space between them.
    const double bracketY = inverted ? box.bottom() - 3 : box.top() + 3;
    // The hooks turn towards the heads: down from a bracket above, up from one below.
    const double hook = inverted ? -2.5 : 2.5;
    BarInk(painter, 1.0);
    // The bracket is drawn in two halves that stop 4 short of the centre on each side. That gap of
    // 8 is the width of the box given to the digit, which is centred on the bracket's height.
    painter.drawPolyline(QPolygonF{{c.x() - 10, bracketY + hook}, {c.x() - 10, bracketY}, {c.x() - 4, bracketY}});
    painter.drawPolyline(QPolygonF{{c.x() + 4, bracketY}, {c.x() + 10, bracketY}, {c.x() + 10, bracketY + hook}});
    DrawButtonText(painter, QStringLiteral("3"), QRectF(c.x() - 4, bracketY - 5, 8, 10), 10, true);
}

void BarLyric(QPainter& painter, const QRectF& box)
{
    const QPointF c = box.center();
    // The note keeps to the left, with its head centre 8 from the middle, because the syllable's
    // box starts at -4. The line along the bottom runs under both.
    BarStemmedHead(painter, {c.x() - 8, c.y() + 1}, 8, true);
    DrawButtonText(painter, QStringLiteral("la"), QRectF(c.x() - 4, c.y() - 2, 14, 11), 11);
    BarInk(painter, 1.0);
    painter.drawLine(QPointF(c.x() - 11, box.bottom() - 1), QPointF(c.x() + 10, box.bottom() - 1));
}

void BarText(QPainter& painter, const QRectF& box)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    // A size in pixels keeps the letters in proportion to the box whatever the screen's
    // resolution; a size in points would grow with it. Qt substitutes another font where DejaVu
    // Serif is not installed.
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kBarInk);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("Ab"));
}

// A magnifying glass, with a plus or a minus in its lens.
void BarMagnifier(QPainter& painter, const QRectF& box, bool plus)
{
    const QPointF lens(box.center().x() - 2, box.center().y() - 2);
    BarInk(painter, 1.4);
    painter.setBrush(kBarPaper);
    painter.drawEllipse(lens, 6, 6);
    painter.setPen(QPen(kBarInk, 2.6, Qt::SolidLine, Qt::RoundCap));
    // The handle begins on the rim: 4.3 across and 4.3 down is about 6.1 from the lens centre,
    // against a radius of 6. Starting nearer the centre would show the thick line inside the
    // glass.
    painter.drawLine(lens + QPointF(4.3, 4.3), lens + QPointF(9, 9));
    painter.setPen(QPen(kBarInk, 1.4));
    painter.drawLine(lens + QPointF(-3, 0), lens + QPointF(3, 0));
    // The level stroke is common to both signs; the plus only adds the upright one.
    if (plus) painter.drawLine(lens + QPointF(0, -3), lens + QPointF(0, 3));
}

// A page with staff lines; a wide page with an arrow across it for page width.
void BarPage(QPainter& painter, const QRectF& box, bool wide)
{
    const QPointF c = box.center();
    // The two forms differ in shape, 24 by 14 against 12 by 16. The upright page's three lines at
    // 4, 8 and 12 divide its height of 16 evenly.
    const QRectF page = wide ? QRectF(c.x() - 12, c.y() - 7, 24, 14) : QRectF(c.x() - 6, c.y() - 8, 12, 16);
    BarInk(painter, 1.0);
    painter.setBrush(kBarPaper);
    painter.drawRect(page);
    if (!wide) {
        painter.setPen(QPen(kBarInk, 0.8));
        for (const double y : {page.top() + 4, page.top() + 8, page.top() + 12}) {
            painter.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
        }
        return;
    }
    const double y = c.y();
    painter.setPen(QPen(kBarInk, 1.2));
    // The line stops 2 inside the page's edges, while the arrow tips lie at 1.5. Its ends are thus
    // hidden in the triangles and do not blunt their points.
    painter.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarInk);
    painter.drawPolygon(QPolygonF{{page.left() + 1.5, y}, {page.left() + 5.5, y - 3}, {page.left() + 5.5, y + 3}});
    painter.drawPolygon(QPolygonF{{page.right() - 1.5, y}, {page.right() - 5.5, y - 3}, {page.right() - 5.5, y + 3}});
}

// A rule with its marks every `step` pixels, every `tallEvery`-th one taller.
void BarRule(QPainter& painter, const QRectF& box, double step, int tallEvery)
{
    const double base = box.center().y() + 5;
    const double left = box.left() + 3;
    const double right = box.right() - 3;
    BarInk(painter, 1.0);
    painter.drawLine(QPointF(left, base), QPointF(right, base));
    int n = 0;
    // The slack of 0.01 keeps the last mark when the repeated additions land a hair beyond the
    // right end. Counting starts at 0, so the first mark is a tall one.
    for (double x = left; x <= right + 0.01; x += step, ++n) {
        const double height = n % tallEvery == 0 ? 10 : 5;
        painter.drawLine(QPointF(x, base), QPointF(x, base - height));
    }
}

// An arrow head pointing right (direction 1) or left (-1) at the point.
void BarArrowHead(QPainter& painter, QPointF tip, int direction)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarInk);
    // The base lies 4 behind the tip, so the tip is the exact point passed in. The pen is left
    // switched off, and a caller must set it again before drawing more lines.
    painter.drawPolygon(QPolygonF{tip, tip + QPointF(-4.0 * direction, -3), tip + QPointF(-4.0 * direction, 3)});
}

// Two heads with arrows that push them together or apart.
void BarSpacing(QPainter& painter, const QRectF& box, bool wider)
{
    const QPointF c = box.center();
    // The heads show the spacing before the push, so the wider form has the closer pair. Their
    // centres are 2 * gap - 2 apart: 4 when the arrows point outwards, 8 when they point inwards.
    const double gap = wider ? 3 : 5;
    BarStemmedHead(painter, {c.x() - gap, c.y() + 4}, 9, true);
    BarStemmedHead(painter, {c.x() + gap - 2, c.y() + 4}, 9, true);
    const double y = box.top() + 3;
    BarInk(painter, 1.2);
    // Both forms share these lines and differ only in which ends carry the arrow heads. Each tip
    // lies 1 beyond its line's end, so the round cap disappears in the triangle. The lines come
    // first because BarArrowHead switches the pen off.
    painter.drawLine(QPointF(box.left() + 2, y), QPointF(c.x() - 3, y));
    painter.drawLine(QPointF(c.x() + 3, y), QPointF(box.right() - 2, y));
    if (wider) {
        BarArrowHead(painter, {box.left() + 1, y}, -1);
        BarArrowHead(painter, {box.right() - 1, y}, 1);
    } else {
        BarArrowHead(painter, {c.x() - 2, y}, 1);
        BarArrowHead(painter, {c.x() + 2, y}, -1);
    }
}

void BarSpeaker(QPainter& painter, const QRectF& box)
{
    // The centre is moved 4 to the left to make room for the sound waves, which reach 10.5 to the
    // right of this point.
    const QPointF c(box.center().x() - 4, box.center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarInk);
    painter.drawPolygon(QPolygonF{{c.x() - 5, c.y() - 3},
                                  {c.x() - 2, c.y() - 3},
                                  {c.x() + 3, c.y() - 7},
                                  {c.x() + 3, c.y() + 7},
                                  {c.x() - 2, c.y() + 3},
                                  {c.x() - 5, c.y() + 3}});
    BarInk(painter, 1.2);
    for (const double r : {4.0, 7.5}) {
        // drawArc counts in sixteenths of a degree, from three o'clock and anticlockwise. Starting
        // at -45 and spanning 90 gives an arc open to the left, facing away from the cone. Both
        // arcs are centred on the middle of the cone's front edge.
        painter.drawArc(QRectF(c.x() + 3 - r, c.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

// A horseshoe magnet over a rule mark: notes are pulled to the divisions.
void BarMagnet(QPainter& painter, const QRectF& box)
{
    const QPointF c(box.center().x(), box.center().y() - 1);
    QPainterPath horseshoe;
    horseshoe.moveTo(c.x() - 7, c.y() + 6);
    horseshoe.lineTo(c.x() - 7, c.y() - 1);
    // The arc starts at the left of its circle and the negative sweep takes it clockwise over the
    // top. The circle's centre is at c.y() - 1, the height where the left leg ends, so leg and arc
    // join without a stray segment.
    horseshoe.arcTo(QRectF(c.x() - 7, c.y() - 8, 14, 14), 180, -180);
    horseshoe.lineTo(c.x() + 7, c.y() + 6);
    // Flat caps end the red exactly at the bottom of the legs, where the grey tips take over.
    // Other caps would push one colour into the other.
    painter.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(horseshoe);
    painter.setPen(QPen(QColor(150, 150, 160), 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(c.x() - 7, c.y() + 6), QPointF(c.x() - 7, c.y() + 9));
    painter.drawLine(QPointF(c.x() + 7, c.y() + 6), QPointF(c.x() + 7, c.y() + 9));
}

// A note over a rule whose marks lie as far apart as the note is long.
void BarDivisionsMatchNote(QPainter& painter, const QRectF& box)
{
    // The sign has a fixed strip of 13 at the top, while the rule is placed from the bottom edge
    // with marks 4 high. The box must therefore be at least 18 high to keep them apart.
    DrawMusicSign(painter, SymbolIndex::QUAVERNOTE, QRectF(box.left(), box.top(), box.width(), 13), 0.95);
    const double base = box.bottom() - 1;
    BarInk(painter, 1.0);
    painter.drawLine(QPointF(box.left() + 3, base), QPointF(box.right() - 3, base));
    for (double x = box.left() + 3; x <= box.right() - 3 + 0.01; x += 6) {
        painter.drawLine(QPointF(x, base), QPointF(x, base - 4));
    }
}

// A selected object's outline with a handle at each corner.
void BarHandles(QPainter& painter, const QRectF& box)
{
    const QRectF object(box.center().x() - 8, box.center().y() - 6, 16, 12);
    painter.setPen(QPen(kBarInk, 1.0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(object);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 180));
    for (const auto& corner : {object.topLeft(), object.topRight(), object.bottomLeft(), object.bottomRight()}) {
        // Moving each corner back by half the handle's size centres the square of 4 on it. The
        // handles are painted after the dotted outline so that they cover its corners.
        painter.drawRect(QRectF(corner - QPointF(2, 2), QSizeF(4, 4)));
    }
}

// A solid triangle pointing left (-1) or right (1).
void BarPageArrow(QPainter& painter, const QRectF& box, int direction)
{
    const QPointF c = box.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarInk);
    // Multiplying the horizontal offsets by the direction mirrors the triangle; any number other
    // than 1 or -1 would also stretch it.
    painter.drawPolygon(QPolygonF{c + QPointF(5.0 * direction, 0), c + QPointF(-4.0 * direction, -6),
                                  c + QPointF(-4.0 * direction, 6)});
}

// Antialiased, as every picture is drawn at a small size.
ButtonImages::DrawFunction BarSmooth(ButtonImages::DrawFunction draw)
{
    // The save and restore around the call let the drawing functions above leave their own pen,
    // brush or font set without affecting what is painted next on the same painter.
    return [draw = std::move(draw)](QPainter& painter, const QRectF& box) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, box);
        painter.restore();
    };
}

// The picture drawn with one choice fixed (inverted or not, wider or not).
template <typename Draw, typename Choice>
ButtonImages::DrawFunction BarSmooth(Draw draw, Choice choice)
{
    // Function and choice are copied into the lambda, because it is called long after the
    // registration has returned. The result goes through the overload above, so these pictures are
    // smoothed too.
    return BarSmooth([draw, choice](QPainter& painter, const QRectF& box) { draw(painter, box, choice); });
}

} // namespace

// Nothing is painted here; each call hands over a function to be run later. Ids in braces share
// one drawing, and an id must match the button that asks for it.
void RegisterBarImages(ButtonImages& images)
{
    // The tool bar. The pressed form of a picture is the same symbol; the
    // button gives it its orange face.
    images.Register(132, BarSmooth(BarNewFile));
    images.Register(2088, BarSmooth(BarOpenFile));
    images.Register(2240, BarSmooth(BarSaveFile));
    images.Register(2190, BarSmooth(BarPrint));
    images.Register({2187, 2188}, BarSmooth(BarPointer));
    images.Register({2129, 2130}, BarSmooth(BarNewObject));
    images.Register({2017, 2018}, BarSmooth(BarBeam, false));
    // The inverted forms, 5002 to 5005, have one id each, while their plain forms have a pair.
    images.Register(5005, BarSmooth(BarBeam, true));
    images.Register({2259, 2260}, BarSmooth(BarTie, false));
    images.Register(5002, BarSmooth(BarTie, true));
    images.Register({2243, 2244}, BarSmooth(BarSlur, false));
    images.Register(5003, BarSmooth(BarSlur, true));
    images.Register({2269, 2270}, BarSmooth(BarTuplet, false));
    images.Register(5004, BarSmooth(BarTuplet, true));
    images.Register({2091, 2092}, BarSmooth(BarLyric));
    images.Register({2257, 2258}, BarSmooth(BarText));
    images.Register({2289, 2290}, BarSmooth(BarMagnifier, true));
    images.Register(2291, BarSmooth(BarMagnifier, false));
    images.Register(2293, BarSmooth(BarPage, true));
    images.Register(2292, BarSmooth(BarPage, false));
    // BarRule takes two settings and BarSmooth can fix only one, so a lambda supplies both. This
    // is the coarse rule, and the next one has marks four times as close.
    images.Register(2024, BarSmooth([](QPainter& p, const QRectF& b) { BarRule(p, b, 12, 2); }));
    images.Register(2022, BarSmooth([](QPainter& p, const QRectF& b) { BarRule(p, b, 3, 4); }));
    images.Register(2262, BarSmooth(BarSpacing, false));
    images.Register(2090, BarSmooth(BarSpacing, true));
    // The status bar.
    images.Register({2025, 2026}, BarSmooth(BarSpeaker));
    images.Register({2248, 2249}, BarSmooth(BarMagnet));
    images.Register({2093, 2094}, BarSmooth(BarDivisionsMatchNote));
    images.Register({2055, 2056}, BarSmooth(BarHandles));
    // The direction is passed as the fixed choice, -1 for left and 1 for right; BarPageArrow
    // multiplies by it.
    images.Register(2189, BarSmooth(BarPageArrow, -1));
    images.Register(2105, BarSmooth(BarPageArrow, 1));
}

} // namespace qs
