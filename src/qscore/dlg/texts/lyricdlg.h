#pragma once

#include <vector>

#include "common/logfont.h"
#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/texts/lyricargs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// Edit Lyric: one syllable's text, height, offset, font, alignment, stave
// and track, or all of these but the text for its whole line.
class LyricDlg : public TransferDialog {
    Q_OBJECT

public:
    LyricDlg(QWidget* parent, LyricArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    LyricArgs& m_args;
    LogFont m_font;
    QLineEdit* m_text;
    QLineEdit* m_yPosition;
    QLineEdit* m_xOffset;
    QLabel* m_units;
    QCheckBox* m_applyToLine;
    std::vector<QRadioButton*> m_alignment;
    QComboBox* m_stave;
    QComboBox* m_track;
};

} // namespace qs::dlg
