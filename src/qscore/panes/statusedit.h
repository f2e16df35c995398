#pragma once

#include <QLineEdit>

#include <functional>

#include "qscore/panes/statuswindow.h"

namespace qs {

// The field on the status bar into which lyrics and text are typed. It is
// shown only while the lyric or text tool takes text: every change of its
// text goes to the tool whole under "StatusEdit.Char", and Tab, Shift+Tab,
// Enter and Esc move to the next or previous place, accept or cancel. While
// it is shown the main window's single-key shortcuts are off, so letters,
// digits and spaces go into the field.
class StatusWindow::Edit : public QLineEdit {
public:
    static constexpr int kX = 119;
    static constexpr int kY = -1;
    static constexpr int kHeight = 24;
    // Room left to the right of the field on the status bar.
    static constexpr int kRightMargin = 90;

    Edit(IQSContext& context, INotifier& notifier, QWidget* parent);

    // Called with the key table the main window is to use: 133 while the field is shown, 1000 when hidden.
    void SetAcceleratorSwitch(std::function<void(int table)> switchTable) { m_switchTable = std::move(switchTable); }
    // Shown empty over the fields, up to the room kept at the bar's right edge, with the focus.
    void Begin(int barRight);
    // Takes the keys again for the text being typed, which it keeps.
    void Resume();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Runs the key's edit step on the current tool; false for a key that is no step.
    bool RunEditKey(int key);

    IQSContext& m_context;
    INotifier& m_notifier;
    std::function<void(int)> m_switchTable;
};

} // namespace qs
