#include "qscore/dlg/framework/validatoradaptor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "qscore/dlg/framework/focusreturn.h"
#include "qscore/editors/validators/validator.h"

namespace qs::dlg {
namespace {

// OK and Cancel may take the focus from a field without a check: Cancel
// needs none, and OK checks every field itself.
bool IsOkOrCancel(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (button == nullptr) return false;
    const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
    if (box == nullptr) return false;
    const auto role = box->buttonRole(const_cast<QAbstractButton*>(button));
    return role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole;
}

} // namespace

ValidatorAdaptor* ValidatorAdaptor::Install(QLineEdit* edit, std::shared_ptr<Validator> validator,
                                            platform::IUserInteraction& ui)
{
    delete Of(edit);
    edit->setValidator(nullptr);
    if (!validator) return nullptr;
    auto* adaptor = new ValidatorAdaptor(edit, std::move(validator), ui);
    edit->setValidator(adaptor);
    return adaptor;
}

ValidatorAdaptor* ValidatorAdaptor::Of(const QLineEdit* edit)
{
    return edit->findChild<ValidatorAdaptor*>(QString(), Qt::FindDirectChildrenOnly);
}

ValidatorAdaptor::ValidatorAdaptor(QLineEdit* edit, std::shared_ptr<Validator> validator,
                                   platform::IUserInteraction& ui)
    : QValidator(edit),
      m_field(edit),
      m_validator(std::move(validator)),
      m_ui(ui)
{
    edit->installEventFilter(this);
    // An editable combo box takes the keys typed into its edit first.
    if (QWidget* holder = edit->focusProxy()) holder->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &ValidatorAdaptor::OnFocusChanged);
}

QLineEdit* ValidatorAdaptor::GetEdit() const
{
    // Past the edit's own destructor the object's type is a widget's, so the
    // cast gives null where a static cast would be undefined.
    return qobject_cast<QLineEdit*>(m_field.data());
}

QValidator::State ValidatorAdaptor::validate(QString& input, int& /*pos*/) const
{
    if (m_deleting) return Acceptable;
    std::string text = input.toStdString();
    if (!m_validator->IsValidInput(text, false)) return Invalid;
    input = QString::fromStdString(text);
    return Acceptable;
}

bool ValidatorAdaptor::eventFilter(QObject* watched, QEvent* event)
{
    QLineEdit* edit = GetEdit();
    const bool ofEdit = edit != nullptr && (watched == edit || watched == edit->focusProxy());
    if (ofEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        m_deleting = key == Qt::Key_Backspace || key == Qt::Key_Delete;
        // Tab checks the field wherever it would go, OK and Cancel included;
        // a refused text keeps the focus.
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !m_reporting && edit->isEnabled())
            return !CheckComplete();
    } else if (ofEdit && event->type() == QEvent::KeyRelease) {
        m_deleting = false;
    }
    return QValidator::eventFilter(watched, event);
}

void ValidatorAdaptor::OnFocusChanged(QWidget* old, QWidget* now)
{
    QLineEdit* edit = GetEdit();
    if (edit == nullptr || old == nullptr || m_reporting || IsOkOrCancel(now) || !edit->isEnabled()) return;
    // The edit of an editable combo box hands its focus to the box, so the
    // box is what the user leaves.
    if (old != edit && old != edit->focusProxy()) return;
    // Focus that goes nowhere in the dialog (the dialog closing, the message
    // box itself, another window) is no move to another field.
    if (now == nullptr || now->window() != edit->window() || !edit->window()->isVisible()) return;
    CheckComplete();
}

bool ValidatorAdaptor::CheckComplete()
{
    QLineEdit* edit = GetEdit();
    if (edit == nullptr || m_validator->IsValid(edit->text().toStdString())) return true;
    m_reporting = true;
    m_validator->Error(m_ui);
    m_reporting = false;
    ReturnFocusTo(edit);
    return false;
}

} // namespace qs::dlg
