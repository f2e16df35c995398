/*
 * Shows rows of text in a two-column list and reports which row was current. Going in,
 * DoTransferData rebuilds the list from the rows and restores the selection; on Get it writes only
 * selIndex and leaves the rows as they were.
 */
#include "qscore/dlg/settings/listboxdlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace qs::dlg {

ListBoxDlg::ListBoxDlg(QWidget* parent, ListBoxArgs& args, platform::IUserInteraction& ui, const std::string& caption,
                       bool scrollsSideways)
    : TransferDialog(parent, ui, caption),
      m_args(args),
      m_list(new QTreeWidget(this))
{
    m_list->setObjectName("list");
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setMinimumSize(420, 320);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With stretching off, both columns keep the width of their longest text, so a long row can
    // run past the viewport and give the scroll bar something to do.
    m_list->header()->setStretchLastSection(false);
    m_list->setHorizontalScrollBarPolicy(scrollsSideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    Form()->addRow(m_list);
    Buttons()->button(QDialogButtonBox::Cancel)->hide();
}

void ListBoxDlg::DoTransferData(TransferDirection direction)
{
    if (direction == TransferDirection::Get) {
        m_args.selIndex = m_list->currentItem() != nullptr ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
        return;
    }
    m_list->clear();
    for (const std::string& row : m_args.rows) {
        // Only the first tab splits: "a\tb\tc" becomes "a" and "b\tc". Without a tab, find gives
        // npos and substr takes the whole row.
        const auto tab = row.find('\t');
        QStringList columns{QString::fromStdString(row.substr(0, tab))};
        if (tab != std::string::npos) columns << QString::fromStdString(row.substr(tab + 1));
        m_list->addTopLevelItem(new QTreeWidgetItem(columns));
    }
    if (m_args.selIndex >= 0 && m_args.selIndex < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(m_args.selIndex));
}

} // namespace qs::dlg
