#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "qscore/dlg/framework/transfer.h"

class QDialogButtonBox;
class QFormLayout;
class QLineEdit;

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs::dlg {

// A modal dialog over a plain record: when it opens every control shows its
// field, and only when the user confirms, and every check passes, are the
// controls read back into the record. The caller fills the record before and
// applies it after; Cancel leaves the record as it was given.
class TransferDialog : public QDialog {
    Q_OBJECT

public:
    // The reason a confirmed record cannot be applied, or nothing when it can.
    using RecordCheck = std::function<std::optional<std::string>()>;

    TransferDialog(QWidget* parent, platform::IUserInteraction& ui, const std::string& caption);

    // Runs the dialog modally; 1 when the user confirmed, 2 when cancelled.
    int Execute();
    // What opening does: the controls show the record.
    void SetupWindow();
    // What OK does: the dialog's close check runs, every number field must
    // hold a whole number, the controls are read back and the record check
    // runs; true when the dialog closed with OK. A refused value shows its
    // message and keeps the dialog open.
    bool TryOk();
    // Run after the controls are read back on OK; a reason keeps the dialog open.
    void SetRecordCheck(RecordCheck check) { m_recordCheck = std::move(check); }

protected:
    // Moves every field of the record, in its order, in the direction given.
    virtual void DoTransferData(TransferDirection direction) = 0;
    // Asks the validator of every enabled validated field of the dialog; the
    // first that refuses reports and keeps the dialog open. A dialog with a
    // check of its own may replace it.
    virtual bool CanClose();

    [[nodiscard]] platform::IUserInteraction& UserInteraction() const { return m_ui; }
    // The dialog opens in this field, its text selected, so that what the
    // user types first replaces it; the buttons, made before the fields,
    // would otherwise take the focus.
    static void FocusFirstField(QLineEdit* field);
    // Rows of labelled controls, above the buttons.
    [[nodiscard]] QFormLayout* Form() const { return m_form; }
    // OK and Cancel; dialogs add their own push buttons here.
    [[nodiscard]] QDialogButtonBox* Buttons() const { return m_buttons; }

private:
    // Every enabled number field holds a whole number; the first that does
    // not is reported and gets the focus back.
    bool NumberFieldsHold();

    platform::IUserInteraction& m_ui;
    QFormLayout* m_form;
    QDialogButtonBox* m_buttons;
    RecordCheck m_recordCheck;
};

} // namespace qs::dlg
