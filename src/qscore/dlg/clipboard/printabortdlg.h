#pragma once

#include <QDialog>

#include <string>

class QLabel;

namespace qs::dlg {

// "Copying to Clipboard": a notice without buttons, naming the song, shown
// while the page is copied. It has no close button: its owner closes it.
class PrintAbortDlg : public QDialog {
    Q_OBJECT

public:
    PrintAbortDlg(QWidget* parent, const std::string& caption, const std::string& text);

    [[nodiscard]] QLabel* TextLabel() const { return m_text; }

private:
    QLabel* m_text;
};

} // namespace qs::dlg
