#pragma once

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/layoutargs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace qs::dlg {

// Layout: stave size, width and ruler divisions, each a scroll bar beside a
// number (or a label) that follow each other, the division factor and the
// note-entry switches.
class LayoutDlg : public TransferDialog {
    Q_OBJECT

public:
    LayoutDlg(QWidget* parent, LayoutArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    void StaveSizeScrolled(int position);
    void StaveSizeTyped();
    void WidthScrolled(int position);
    void WidthTyped();
    void DivisionsScrolled(int position);
    void ShowStaveSize(int index);

    LayoutArgs& m_args;
    QScrollBar* m_staveSize;
    QLineEdit* m_staveSizeEdit;
    QLabel* m_sizeLabel;
    QScrollBar* m_width;
    QLineEdit* m_widthEdit;
    QScrollBar* m_divisions;
    QLabel* m_divisionLabel;
    QComboBox* m_divisionFactor;
    QCheckBox* m_triplets;
    QCheckBox* m_matchNote;
    QCheckBox* m_adjustLengths;
};

} // namespace qs::dlg
