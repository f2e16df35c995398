/*
 * Paints the player bar's symbols as flat filled shapes. Each shape function takes its working
 * area from Square, builds a path in it and passes the path to Fill, so margins and style are
 * shared. RegisterTransportImages files each picture under a single bitmap id; where a button has
 * two forms, both use the same function with a different colour.
 */
#include "qscore/panes/buttonimages.h"
#include "qscore/panes/images/registerimages.h"

#include <QPainter>
#include <QPainterPath>

namespace qs {

namespace {

// A square of the picture's height in the middle of its box, inset so the
// shapes sit clear of the button's pressed frame.
QRectF Square(const QRectF& box)
{
    // A box 40 wide and 24 high gives a 24-pixel square from 8, and the inset leaves 16 by 16
    // starting at 12.
    const double side = box.height();
    return QRectF(box.center().x() - side / 2, box.top(), side, side).adjusted(4, 4, -4, -4);
}

void Fill(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    // Without this, a pen left on the painter would outline the shape and enlarge it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

void Rewind(QPainter& painter, const QRectF& box)
{
    const QRectF r = Square(box);
    QPainterPath path;
    path.addRect(r.left(), r.top(), 2, r.height());
    // Each x is a triangle's tip. In a square 16 wide the bar covers 0 to 2 and the triangles 2 to
    // 9 and 8 to 15.
    for (const double x : {r.left() + 2, r.center().x()}) {
        QPolygonF triangle;
        triangle << QPointF(x, r.center().y()) << QPointF(x + r.width() / 2 - 1, r.top())
                 << QPointF(x + r.width() / 2 - 1, r.bottom());
        path.addPolygon(triangle);
    }
    Fill(painter, path, QColor(40, 40, 40));
}

void Play(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const QRectF r = Square(box);
    QPainterPath path;
    QPolygonF triangle;
    triangle << r.topLeft() << QPointF(r.right(), r.center().y()) << r.bottomLeft();
    path.addPolygon(triangle);
    Fill(painter, path, colour);
}

void Pause(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const QRectF r = Square(box);
    QPainterPath path;
    // In a square 16 wide the bars cover 2 to 6 and 10 to 14.
    path.addRect(r.left() + 2, r.top(), r.width() / 4, r.height());
    path.addRect(r.right() - 2 - r.width() / 4, r.top(), r.width() / 4, r.height());
    Fill(painter, path, colour);
}

void Stop(QPainter& painter, const QRectF& box)
{
    QPainterPath path;
    path.addRect(Square(box).adjusted(1, 1, -1, -1));
    Fill(painter, path, QColor(40, 40, 40));
}

void Record(QPainter& painter, const QRectF& box, const QColor& colour)
{
    QPainterPath path;
    path.addEllipse(Square(box).adjusted(1, 1, -1, -1));
    Fill(painter, path, colour);
}

} // namespace

// The player bar's buttons: rewind, play, pause, stop and record, the last
// three with a coloured down form.
void RegisterTransportImages(ButtonImages& images)
{
    const QColor dark(40, 40, 40);
    images.Register(2239, Rewind);
    // The colour is captured by value, as the local is gone when the picture is painted.
    images.Register(2185, [dark](QPainter& p, const QRectF& b) { Play(p, b, dark); });
    images.Register(2186, [](QPainter& p, const QRectF& b) { Play(p, b, QColor(0, 120, 0)); });
    images.Register(2179, [dark](QPainter& p, const QRectF& b) { Pause(p, b, dark); });
    images.Register(2180, [](QPainter& p, const QRectF& b) { Pause(p, b, QColor(0, 0, 160)); });
    images.Register(2252, Stop);
    images.Register(2195, [](QPainter& p, const QRectF& b) { Record(p, b, QColor(150, 30, 30)); });
    images.Register(2196, [](QPainter& p, const QRectF& b) { Record(p, b, QColor(230, 0, 0)); });
}

} // namespace qs
