/*
 * Declares a dialog that edits a record owned by its caller, with one control for each field it
 * moves.
 */
#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/events/channelpressureargs.h"

class QComboBox;
class QLineEdit;

namespace qs::dlg {

// "Channel Pressure": a channel-pressure event's position, pressure and track.
class ChannelPressureDlg : public TransferDialog {
    Q_OBJECT

public:
    ChannelPressureDlg(QWidget* parent, ChannelPressureArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    // Held by reference, so the record must outlive the dialog.
    ChannelPressureArgs& m_args;
    QLineEdit* m_beat;
    QLineEdit* m_pressure;
    QComboBox* m_track;
};

} // namespace qs::dlg
