#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/events/midieventargs.h"

class QComboBox;
class QLineEdit;

namespace qs::dlg {

// "MIDI Event": a controller event's position, value, track and controller.
class MidiEventDlg : public TransferDialog {
    Q_OBJECT

public:
    MidiEventDlg(QWidget* parent, MidiEventArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    MidiEventArgs& m_args;
    QLineEdit* m_beat;
    QLineEdit* m_value;
    QComboBox* m_track;
    QComboBox* m_event;
};

} // namespace qs::dlg
