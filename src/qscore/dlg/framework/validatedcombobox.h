#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs::dlg {

class Validator;

// An editable combo box whose typed text a validator checks as in a
// validated edit field. A drop-down list has no text to type, so a validator
// given to it has no effect.
class ValidatedComboBox : public QComboBox {
    Q_OBJECT

public:
    ValidatedComboBox(QWidget* parent, platform::IUserInteraction& ui);

    void SetValidator(std::shared_ptr<Validator> validator);
    [[nodiscard]] const std::shared_ptr<Validator>& GetValidator() const { return m_validator; }

protected:
    // A box made editable after its validator was set gets it when it shows.
    void showEvent(QShowEvent* event) override;

private:
    // Keeps the completer's prefix on the edit's text, however it was set.
    void FollowTextWithCompleter(QLineEdit* edit);

    platform::IUserInteraction& m_ui;
    QPointer<QLineEdit> m_completedEdit;
    std::shared_ptr<Validator> m_validator;
};

} // namespace qs::dlg
