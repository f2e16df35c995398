#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace qs {

// The face of the tool bar, the status bar and the ruler: one light
// blue-grey, inside a one-pixel border as a bordered child window has.
inline const QColor kPaneBackground(207, 214, 229);

inline void PaintPaneBackground(QPainter& painter, const QRect& all)
{
    painter.fillRect(all, kPaneBackground);
    painter.setPen(QColor(100, 100, 100));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(all.adjusted(0, 0, -1, -1));
}

} // namespace qs
