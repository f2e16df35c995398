#pragma once

#include <QDialog>

#include <string>

class QLabel;

namespace qs::dlg {

// "Processing...": a small window without buttons that shows which step of
// a long run is under way. It takes no input; its owner closes it.
class ProcessDlg : public QDialog {
    Q_OBJECT

public:
    explicit ProcessDlg(QWidget* parent);

    void SetProgressText(const std::string& text);
    [[nodiscard]] QLabel* TextLabel() const { return m_text; }

private:
    QLabel* m_text;
};

} // namespace qs::dlg
