#pragma once

#include <array>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/informationargs.h"

class QLineEdit;

namespace qs::dlg {

// Information: the song's title, composer, three user texts, copyright and
// the number of its first page.
class InformationDlg : public TransferDialog {
    Q_OBJECT

public:
    InformationDlg(QWidget* parent, InformationArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    InformationArgs& m_args;
    std::array<QLineEdit*, 6> m_texts{};
    QLineEdit* m_startPage;
};

} // namespace qs::dlg
