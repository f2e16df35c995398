#pragma once

#include <vector>

#include "qscore/context/dialogargs/endofsongargs.h"
#include "qscore/dlg/framework/transferdialog.h"

class QCheckBox;
class QRadioButton;

namespace qs::dlg {

// What an end-of-song mark ends, and whether its line is justified.
class EndOfSongDlg : public TransferDialog {
    Q_OBJECT

public:
    EndOfSongDlg(QWidget* parent, EndOfSongArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    EndOfSongArgs& m_args;
    // "Ignore", "End of Part", "End of Song", in the record's order.
    std::vector<QRadioButton*> m_kind;
    QCheckBox* m_justify;
};

} // namespace qs::dlg
