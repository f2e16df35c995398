#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/listboxargs.h"

class QTreeWidget;

namespace qs::dlg {

// A list of facts to read, closed with OK: the part of a row after a tab
// stands in a column of its own.
class ListBoxDlg : public TransferDialog {
    Q_OBJECT

public:
    ListBoxDlg(QWidget* parent, ListBoxArgs& args, platform::IUserInteraction& ui, const std::string& caption,
               bool scrollsSideways);

    [[nodiscard]] QTreeWidget* List() const { return m_list; }

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    ListBoxArgs& m_args;
    QTreeWidget* m_list;
};

} // namespace qs::dlg
