#pragma once

#include <vector>

#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/dlg/framework/transferdialog.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace qs::dlg {

// "Auto Layout": which steps the automatic layout runs and how it
// quantises, splits notes and makes up for staccato.
class AutoLayoutDlg : public TransferDialog {
public:
    AutoLayoutDlg(QWidget* parent, AutoLayoutArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    void TransferResolution(TransferDirection direction);

    AutoLayoutArgs& m_args;
    QCheckBox* m_concatenate;
    QCheckBox* m_audioQuantise;
    QCheckBox* m_visualQuantise;
    QCheckBox* m_autoResolution;
    QComboBox* m_resolution;
    std::vector<QRadioButton*> m_dotsOrTies;
    std::vector<QRadioButton*> m_staccato;
    QCheckBox* m_autoSplit;
    QCheckBox* m_autoRest;
    QCheckBox* m_autoOrient;
    QCheckBox* m_autoFlip;
    QCheckBox* m_autoAccident;
    QCheckBox* m_autoBeam;
};

} // namespace qs::dlg
