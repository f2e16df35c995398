#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/events/sysexargs.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace qs::dlg {

// "System Exclusive": a system-exclusive event's position, message and
// track, with buttons that append a checksum to the message and save it to
// or load it from a ".syx" file.
class SysExDlg : public TransferDialog {
    Q_OBJECT

public:
    SysExDlg(QWidget* parent, SysExArgs& args, platform::IUserInteraction& ui);

    // The buttons' work, on the message as typed now.
    void Checksum();
    void Save();
    void Load();

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    void ShowProblem(const std::string& text) const;

    SysExArgs& m_args;
    QLineEdit* m_beat;
    QPlainTextEdit* m_message;
    QComboBox* m_track;
};

} // namespace qs::dlg
