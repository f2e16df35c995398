#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include <string>

#include "qscore/context/iprogresswindow.h"

class QLabel;

namespace qs::dlg {

// "Processing...": a small window without buttons that shows which step of
// a long run is under way. It takes no input; its owner closes it.
class ProcessDlg : public QDialog, public IProgressWindow {
    Q_OBJECT

public:
    explicit ProcessDlg(QWidget* parent);

    void SetProgressText(const std::string& text);
    [[nodiscard]] QLabel* TextLabel() const { return m_text; }

    void SetText(const std::string& text) override { SetProgressText(text); }
    // Repaints what waits to be painted, a few times a second at most, so that
    // many short steps are not slowed down; mouse and keys wait.
    void Step() override;

private:
    QLabel* m_text;
    QElapsedTimer m_sinceRepaint;
};

} // namespace qs::dlg
