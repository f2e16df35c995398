#include "qscore/dlg/framework/validatedcombobox.h"

#include <QCompleter>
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
    if (edit != nullptr && edit != m_completedEdit) FollowTextWithCompleter(edit);
    QComboBox::showEvent(event);
}

void ValidatedComboBox::FollowTextWithCompleter(QLineEdit* edit)
{
    // The inline completer completes what was last typed: a text the dialog
    // put in the box (a value shown, or one brought into step) left it
    // completing nothing typed, and Enter on the whole text selected, as Tab
    // leaves it, replaced the text with the list's first item.
    m_completedEdit = edit;
    const auto follow = [this](const QString& text) {
        if (QCompleter* completer = this->completer()) completer->setCompletionPrefix(text);
    };
    follow(edit->text());
    connect(edit, &QLineEdit::textChanged, this, follow);
}

} // namespace qs::dlg
