#pragma once

#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/staves/editstaveargs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// Edit Stave: the stave's title, first clef, flags, brace, selection and
// room, with its count of notes. "Titles..." opens the stave titles dialog
// and shows a title given there; otherwise the typed title stands.
class AddStaveDlg : public TransferDialog {
    Q_OBJECT

public:
    AddStaveDlg(QWidget* parent, EditStaveArgs& args, platform::IUserInteraction& ui);

protected:
    void DoTransferData(TransferDirection direction) override;
    // The title, before the rest of the record is checked.
    bool CanClose() override;

private:
    void EditTitles();

    EditStaveArgs& m_args;
    QLineEdit* m_title;
    std::vector<QRadioButton*> m_clef;
    QCheckBox* m_visible;
    QCheckBox* m_printable;
    QCheckBox* m_hideClef;
    QCheckBox* m_hideLines;
    QCheckBox* m_join;
    QCheckBox* m_brace;
    std::vector<QRadioButton*> m_braceType;
    QCheckBox* m_selected;
    QCheckBox* m_selectNotes;
    QLineEdit* m_spaceAbove;
    QLineEdit* m_spaceBelow;
    QLabel* m_notes;
};

} // namespace qs::dlg
