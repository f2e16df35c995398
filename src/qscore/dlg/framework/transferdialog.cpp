#include "qscore/dlg/framework/transferdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariant>

#include "qscore/dlg/framework/focusreturn.h"
#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/validators/validator.h"

namespace qs::dlg {
namespace {

constexpr const char* kLastField = "lastField";

} // namespace

TransferDialog::TransferDialog(QWidget* parent, platform::IUserInteraction& ui, const std::string& caption)
    : QDialog(parent),
      m_ui(ui),
      m_form(new QFormLayout),
      m_buttons(new QDialogButtonBox(this))
{
    setWindowTitle(QString::fromStdString(caption));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    m_buttons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] { TryOk(); });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The control that last had the focus, the dialog's buttons aside, is
    // where a refused record sends the user back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (now != nullptr && now->window() == this && !m_buttons->isAncestorOf(now))
            setProperty(kLastField, QVariant::fromValue(QPointer<QWidget>(now)));
    });
}

int TransferDialog::Execute()
{
    SetupWindow();
    return exec() == QDialog::Accepted ? 1 : 2;
}

void TransferDialog::SetupWindow() { DoTransferData(TransferDirection::Set); }

void TransferDialog::FocusFirstField(QLineEdit* field)
{
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
}

bool TransferDialog::CanClose()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        ValidatorAdaptor* adaptor = ValidatorAdaptor::Of(edit);
        if (adaptor != nullptr && edit->isEnabled() && !adaptor->CheckComplete()) return false;
    }
    return true;
}

bool TransferDialog::NumberFieldsHold()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (!IsNumberField(edit) || !edit->isEnabled() || HoldsNumber(edit)) continue;
        ShowValidatorMessage(m_ui, kNotAWholeNumber);
        ReturnFocusTo(edit);
        return false;
    }
    return true;
}

bool TransferDialog::TryOk()
{
    // A dialog's own close check replaces the validators' but never this
    // one: a number field is not read as a number it does not hold.
    if (!CanClose() || !NumberFieldsHold()) return false;
    DoTransferData(TransferDirection::Get);
    if (m_recordCheck) {
        if (const auto reason = m_recordCheck()) {
            ShowValidatorMessage(m_ui, *reason);
            // The user mends the entry where it was typed, not on OK.
            ReturnFocusTo(property(kLastField).value<QPointer<QWidget>>());
            return false;
        }
    }
    accept();
    return true;
}

} // namespace qs::dlg
