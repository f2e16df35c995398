#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

#include <memory>

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs::dlg {

class Validator;

// Puts one of our validators on a Qt edit field: a keystroke whose text the
// validator refuses is taken back (deleting is always allowed, so a field
// can be cleared), and Tab, or leaving the field for anything but the
// dialog's OK or Cancel, with a refused text reports the error and returns
// the focus. The field may be the edit of an editable combo box.
class ValidatorAdaptor : public QValidator {
    Q_OBJECT

public:
    // Installs the validator on the edit, replacing one installed before; the
    // adaptor belongs to the edit. A null validator removes the check.
    static ValidatorAdaptor* Install(QLineEdit* edit, std::shared_ptr<Validator> validator,
                                     platform::IUserInteraction& ui);
    // The adaptor installed on the edit, if any.
    [[nodiscard]] static ValidatorAdaptor* Of(const QLineEdit* edit);

    State validate(QString& input, int& pos) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Checks the edit's whole text; a refused text shows the validator's
    // error and puts the focus back. True when the text stands.
    bool CheckComplete();
    [[nodiscard]] Validator& GetValidator() const { return *m_validator; }
    // The edit, or null once it is being taken down.
    [[nodiscard]] QLineEdit* GetEdit() const;

private:
    ValidatorAdaptor(QLineEdit* edit, std::shared_ptr<Validator> validator, platform::IUserInteraction& ui);
    void OnFocusChanged(QWidget* old, QWidget* now);

    // Held as a widget: the focus moves while the edit is taken down, when
    // it is a widget no longer an edit, and only GetEdit() may make it one.
    QPointer<QWidget> m_field;
    std::shared_ptr<Validator> m_validator;
    platform::IUserInteraction& m_ui;
    bool m_deleting{false};
    bool m_reporting{false};
};

} // namespace qs::dlg
