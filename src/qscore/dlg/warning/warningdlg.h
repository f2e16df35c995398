#pragma once

#include <QDialog>

#include "qscore/editors/warning/warningargs.h"

class QCheckBox;
class QLabel;

namespace platform::qt {
class QtUserInteraction;
} // namespace platform::qt

namespace qs::dlg {

// A question with OK and Cancel and a "Don't show me this message again"
// box. It shows the record's text and caption when it opens and writes the
// box back to the record only when the user presses OK.
class WarningDlg : public QDialog {
    Q_OBJECT

public:
    WarningDlg(QWidget* parent, WarningArgs& args);

    [[nodiscard]] QLabel* TextLabel() const { return m_text; }
    [[nodiscard]] QCheckBox* DontShowAgainBox() const { return m_dontShowAgain; }

    void accept() override;

    // Makes the interaction run this dialog for kWarningDialogId.
    static void Register(platform::qt::QtUserInteraction& interaction);

private:
    WarningArgs& m_args;
    QLabel* m_text;
    QCheckBox* m_dontShowAgain;
};

} // namespace qs::dlg
