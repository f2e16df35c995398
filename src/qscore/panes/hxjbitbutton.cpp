/*
 * Paints a button from its state: first the face, then the frame if pressed, and last the picture
 * chosen for that state. A click does not change the state here; only SetState() does, and it asks
 * for a repaint.
 */
#include "qscore/panes/hxjbitbutton.h"

#include <QPainter>

#include "qscore/panes/buttonimages.h"

namespace qs {

namespace {

const QColor kBackground(207, 214, 229);
const QColor kPressedFace(252, 196, 115);
const QColor kPressedFrame(207, 96, 6);

} // namespace

HXJBitButton::HXJBitButton(QWidget* parent, int id, int left, int top, int right, int bottom, int bitmap0, int bitmap1,
                           int bitmap2)
    : QAbstractButton(parent),
      m_id(id),
      m_bitmaps{bitmap0, bitmap1, bitmap2}
{
    // Right and bottom lie just outside the button: left 36 and right 72 make it 36 wide.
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
    // A missing picture falls back to bitmap 0 in both cases, so state 2 without its own picture
    // does not show the pressed one.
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
        // With margin 3, a 36 by 26 button gets a frame from (1, 1) to (34, 24), just outside the
        // picture's box, which starts at (3, 3).
        painter.drawRoundedRect(
            QRect(QPoint(m_margin - 2, m_margin - 2), QPoint(width() - m_margin + 1, height() - m_margin + 1)), 1, 1);
    }
    const int bitmap = BitmapFor(m_state, m_bitmaps[0], m_bitmaps[1], m_bitmaps[2]);
    // Centred across, a margin below the top edge.
    const QRectF box((width() - ButtonImages::kWidth) / 2, m_margin, ButtonImages::kWidth, ButtonImages::kHeight);
    ButtonImages::Instance().Draw(painter, bitmap, box);
}

} // namespace qs
