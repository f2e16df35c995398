#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/events/pitchwheelargs.h"

class QComboBox;
class QLineEdit;

namespace qs::dlg {

// "Pitch Wheel": a pitch-wheel event's position, two data bytes and track.
class PitchWheelDlg : public TransferDialog {
    Q_OBJECT

public:
    PitchWheelDlg(QWidget* parent, PitchWheelArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    PitchWheelArgs& m_args;
    QLineEdit* m_beat;
    QLineEdit* m_data1;
    QLineEdit* m_data2;
    QComboBox* m_track;
};

} // namespace qs::dlg
