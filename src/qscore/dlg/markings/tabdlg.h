#pragma once

#include "common/logfont.h"
#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/markings/tabargs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qs::dlg {

// Edit Guitar Tab: a chord's track, name, place, height and flags, and the
// font of every chord's name.
class TabDlg : public TransferDialog {
    Q_OBJECT

public:
    TabDlg(QWidget* parent, TabArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    TabArgs& m_args;
    LogFont m_font;
    QComboBox* m_track;
    QComboBox* m_chord;
    QLineEdit* m_beat;
    QLineEdit* m_position;
    QCheckBox* m_showName;
    QCheckBox* m_showMatrix;
};

} // namespace qs::dlg
