#include "qscore/panes/hxjbitbutton.h"

#include <QPainter>
#include <QPainterPath>

namespace qs {

namespace {

const QColor kBackground(207, 214, 229);
const QColor kPressedFace(252, 196, 115);
const QColor kPressedFrame(207, 96, 6);
constexpr int kPictureSize = 20;

// The transport pictures, drawn rather than loaded: rewind, play, pause,
// stop and record, each in its up and down form.
void DrawPicture(QPainter& painter, int bitmap, const QRect& box)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const bool down = bitmap == 2186 || bitmap == 2180 || bitmap == 2196;
    painter.setPen(Qt::NoPen);
    const QRectF r = QRectF(box).adjusted(4, 4, -4, -4);
    QPainterPath path;
    switch (bitmap) {
    case 2239: // rewind: a bar and two triangles pointing left
        path.addRect(r.left(), r.top(), 2, r.height());
        for (const double x : {r.left() + 2, r.center().x()}) {
            QPolygonF triangle;
            triangle << QPointF(x, r.center().y()) << QPointF(x + r.width() / 2 - 1, r.top())
                     << QPointF(x + r.width() / 2 - 1, r.bottom());
            path.addPolygon(triangle);
        }
        painter.setBrush(QColor(40, 40, 40));
        break;
    case 2185:
    case 2186: {
        QPolygonF triangle;
        triangle << r.topLeft() << QPointF(r.right(), r.center().y()) << r.bottomLeft();
        path.addPolygon(triangle);
        painter.setBrush(down ? QColor(0, 120, 0) : QColor(40, 40, 40));
        break;
    }
    case 2179:
    case 2180:
        path.addRect(r.left() + 2, r.top(), r.width() / 4, r.height());
        path.addRect(r.right() - 2 - r.width() / 4, r.top(), r.width() / 4, r.height());
        painter.setBrush(down ? QColor(0, 0, 160) : QColor(40, 40, 40));
        break;
    case 2252:
        path.addRect(r.adjusted(1, 1, -1, -1));
        painter.setBrush(QColor(40, 40, 40));
        break;
    case 2195:
    case 2196:
        path.addEllipse(r.adjusted(1, 1, -1, -1));
        painter.setBrush(down ? QColor(230, 0, 0) : QColor(150, 30, 30));
        break;
    default:
        return;
    }
    painter.drawPath(path);
}

} // namespace

HXJBitButton::HXJBitButton(QWidget* parent, int id, int left, int top, int right, int bottom, int bitmap0, int bitmap1,
                           int bitmap2)
    : QAbstractButton(parent),
      m_id(id),
      m_bitmaps{bitmap0, bitmap1, bitmap2}
{
    setGeometry(left, top, right - left, bottom - top);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void HXJBitButton::SetState(int state)
{
    if (state == m_state) return;
    m_state = state;
    update();
}

int HXJBitButton::BitmapFor(int state, int bitmap0, int bitmap1, int bitmap2)
{
    if (state == 1 && bitmap1 != 0) return bitmap1;
    if (state == 2 && bitmap2 != 0) return bitmap2;
    return bitmap0;
}

void HXJBitButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all(0, 0, width(), height());
    painter.fillRect(all, kBackground);
    if (m_state != 0) {
        painter.fillRect(all, kPressedFace);
        painter.setPen(QPen(kPressedFrame, 1));
        painter.setBrush(kPressedFace);
        painter.drawRoundedRect(
            QRect(QPoint(m_margin - 2, m_margin - 2), QPoint(width() - m_margin + 1, height() - m_margin + 1)), 1, 1);
    }
    const int bitmap = BitmapFor(m_state, m_bitmaps[0], m_bitmaps[1], m_bitmaps[2]);
    DrawPicture(painter, bitmap, QRect((width() - kPictureSize) / 2, m_margin, kPictureSize, kPictureSize));
}

} // namespace qs
