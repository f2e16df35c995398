#pragma once

#include <vector>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/edit/transposeargs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// "Transpose": octaves and semitones (or scale steps), chromatic or scalar,
// the key to move to, whether key signatures move too, and whether a new key
// is spelt with sharps or flats. Choosing a key sets the semitones from the
// current key; typing semitones shows the key they lead to.
class TransposeDlg : public TransferDialog {
public:
    TransposeDlg(QWidget* parent, TransposeArgs& args, platform::IUserInteraction& ui);

    [[nodiscard]] QLabel* CurrentKeyLabel() const { return m_currentKey; }
    [[nodiscard]] QLabel* AccidentalCountLabel() const { return m_accidentalCount; }
    [[nodiscard]] QLabel* SemitonesLabel() const { return m_semitonesLabel; }

protected:
    void DoTransferData(TransferDirection direction) override;

private:
    void OnScaleTypeChanged();
    void OnKeyChosen(int index);
    // The key the semitones typed lead to; a text that is no whole number changes nothing.
    void ShowTargetKey();
    void ShowAccidentals(int sharps);
    [[nodiscard]] bool SharpsChosen() const;

    TransposeArgs& m_args;
    QLineEdit* m_octaves;
    QLineEdit* m_semitones;
    QLabel* m_semitonesLabel;
    std::vector<QRadioButton*> m_scaleType;
    QComboBox* m_key;
    QLabel* m_currentKey;
    QLabel* m_accidentalCount;
    QCheckBox* m_transposeKeySignatures;
    std::vector<QRadioButton*> m_accidentals;
    // Set while the dialog moves its own controls, so their signals change nothing more.
    bool m_updating{false};
};

} // namespace qs::dlg
