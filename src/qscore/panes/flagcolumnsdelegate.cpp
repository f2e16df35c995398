/*
 * Paints list items whose text holds a tab in two steps: the style draws the empty item, then the
 * flags and the name are drawn over it at computed places. Text without a tab gets the standard
 * painting.
 */
#include "qscore/panes/flagcolumnsdelegate.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace qs {

void FlagColumnsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem face = option;
    initStyleOption(&face, index);
    const QString line = face.text;
    const auto tab = line.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The face (selection and focus) without the text, then the text in columns.
    face.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &face, painter, widget);

    const QFontMetrics metrics(face.font);
    const int column = metrics.horizontalAdvance(QLatin1Char('M'));
    // The name starts four pixels after the last flag column, but not before a minimum of 4.5
    // average characters. With an M 10 wide and an average of 6, two flags give max(24, 27) = 27
    // and three give max(34, 27) = 34.
    const int nameAt = std::max(static_cast<int>(tab) * column + 4, 18 * metrics.averageCharWidth() / 4);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &face, widget);
    painter->save();
    painter->setFont(face.font);
    painter->setPen(face.palette.color(
        QPalette::Normal, (option.state & QStyle::State_Selected) != 0 ? QPalette::HighlightedText : QPalette::Text));
    for (int i = 0; i < tab; ++i) {
        const QRect cell(text.left() + i * column, text.top(), column, text.height());
        painter->drawText(cell, Qt::AlignCenter, line.mid(i, 1));
    }
    // The width is held at zero when the item is narrower than the flag columns.
    const QRect name(text.left() + nameAt, text.top(), std::max(0, text.width() - nameAt), text.height());
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(line.mid(tab + 1), Qt::ElideRight, name.width()));
    painter->restore();
}

} // namespace qs
