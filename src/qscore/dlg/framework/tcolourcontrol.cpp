/*
 * Paints a widget as one solid colour with a thin outline, repainting when the colour is set.
 */
#include "qscore/dlg/framework/tcolourcontrol.h"

#include <QPaintEvent>
#include <QPainter>

namespace qs::dlg {

TColourControl::TColourControl(QWidget* parent, Colour colour) : QWidget(parent), m_colour(colour)
{
    setMinimumSize(24, 16);
}

void TColourControl::SetColour(Colour colour)
{
    m_colour = colour;
    update();
}

void TColourControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(m_colour.Red(), m_colour.Green(), m_colour.Blue()));
    painter.setClipRegion(event->region());
    // A one-pixel outline extends one pixel past the rectangle's size, so 24 by 16 is drawn as 23
    // by 15 to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace qs::dlg
