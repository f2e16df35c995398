#pragma once

#include <QStyledItemDelegate>

namespace qs {

// Draws a palette line "flags<tab>name" with each flag letter in a column of
// its own and the names lined up after them, whatever the letters' widths.
class FlagColumnsDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace qs
