#include "qscore/dlg/framework/validatedcombobox.h"

#include <QLineEdit>

#include "qscore/dlg/framework/validatoradaptor.h"

namespace qs::dlg {

ValidatedComboBox::ValidatedComboBox(QWidget* parent, platform::IUserInteraction& ui) : QComboBox(parent), m_ui(ui) {}

void ValidatedComboBox::SetValidator(std::shared_ptr<Validator> validator)
{
    m_validator = std::move(validator);
    if (QLineEdit* edit = lineEdit()) ValidatorAdaptor::Install(edit, m_validator, m_ui);
}

void ValidatedComboBox::showEvent(QShowEvent* event)
{
    QLineEdit* edit = lineEdit();
    if (edit != nullptr && m_validator && ValidatorAdaptor::Of(edit) == nullptr) {
        ValidatorAdaptor::Install(edit, m_validator, m_ui);
    }
    QComboBox::showEvent(event);
}

} // namespace qs::dlg
