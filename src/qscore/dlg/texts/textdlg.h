#pragma once

#include <vector>

#include "common/logfont.h"
#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/texts/textargs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// Edit Text: a free text's text, place on the page, font, track, pages and
// alignment. The page number is for the "Page" placement only.
class TextDlg : public TransferDialog {
    Q_OBJECT

public:
    TextDlg(QWidget* parent, TextArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    TextArgs& m_args;
    LogFont m_font;
    QLineEdit* m_text;
    QLineEdit* m_horizontal;
    QLineEdit* m_vertical;
    std::vector<QLabel*> m_units;
    QComboBox* m_track;
    std::vector<QRadioButton*> m_placement;
    QLineEdit* m_page;
    std::vector<QRadioButton*> m_alignment;
};

} // namespace qs::dlg
