#pragma once

#include "qscore/context/dialogargs/compressargs.h"
#include "qscore/dlg/framework/transferdialog.h"

class QCheckBox;
class QLineEdit;

namespace qs::dlg {

// "Compress/Expand": how far starts, lengths and pitches of the selection
// are scaled, in percent, and which of them.
class CompressDlg : public TransferDialog {
public:
    CompressDlg(QWidget* parent, data::CompressArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    data::CompressArgs& m_args;
    QLineEdit* m_beatPercent;
    QLineEdit* m_pitchPercent;
    QCheckBox* m_adjustStartBeat;
    QCheckBox* m_adjustLength;
    QCheckBox* m_adjustPitch;
};

} // namespace qs::dlg
