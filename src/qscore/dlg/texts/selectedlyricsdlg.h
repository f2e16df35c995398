#pragma once

#include <vector>

#include "common/logfont.h"
#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/texts/selectedlyricsargs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qs::dlg {

// Edit Selected Lyrics: what the selected lyrics share, "[multiple]" where
// they differ. The font can be chosen only while "Multiple" is unticked.
class SelectedLyricsDlg : public TransferDialog {
    Q_OBJECT

public:
    SelectedLyricsDlg(QWidget* parent, SelectedLyricsArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    void EnableFontChoice();

    SelectedLyricsArgs& m_args;
    LogFont m_font;
    QLineEdit* m_text;
    QLineEdit* m_yPosition;
    QLineEdit* m_xOffset;
    QLabel* m_units;
    QComboBox* m_stave;
    QComboBox* m_track;
    std::vector<QRadioButton*> m_alignment;
    QCheckBox* m_multiple;
    QPushButton* m_choose;
};

} // namespace qs::dlg
