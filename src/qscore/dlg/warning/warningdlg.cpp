/*
 * Asks a question with OK and Cancel and lets the user switch the question off. Register ties the
 * dialog to a numeric id, so a caller passes a record through the interaction and gets an Answer
 * back without knowing this class. The dialog keeps a reference to the record, which must outlive
 * it.
 */
#include "qscore/dlg/warning/warningdlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/qtuserinteraction.h"
#include "qscore/base/names/builtintables.h"

namespace qs::dlg {

WarningDlg::WarningDlg(QWidget* parent, WarningArgs& args)
    : QDialog(parent),
      m_args(args),
      m_text(new QLabel(this)),
      m_dontShowAgain(new QCheckBox(QStringLiteral("Don't show me this message again"), this))
{
    setWindowTitle(QString::fromUtf8(args.caption.empty() ? ProductCaption : args.caption.c_str()));
    m_text->setText(QString::fromStdString(args.text));
    m_text->setWordWrap(true);
    m_dontShowAgain->setChecked(args.dontShowAgain);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &WarningDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &WarningDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_dontShowAgain);
    layout->addWidget(buttons);
}

void WarningDlg::accept()
{
    // Stored before the base call closes the dialog, so the record is up to date when exec()
    // returns.
    m_args.dontShowAgain = m_dontShowAgain->isChecked();
    QDialog::accept();
}

void WarningDlg::Register(platform::qt::QtUserInteraction& interaction)
{
    interaction.RegisterDialog(kWarningDialogId, [](QWidget* owner, std::any& record) {
        // The pointer form of any_cast gives null for a wrong type instead of throwing. The record
        // must hold exactly a WarningArgs*; another type or a null pointer answers Cancel and
        // shows nothing.
        WarningArgs** args = std::any_cast<WarningArgs*>(&record);
        if (!args || !*args) return platform::Answer::Cancel;
        WarningDlg dialog(owner, **args);
        return dialog.exec() == QDialog::Accepted ? platform::Answer::Ok : platform::Answer::Cancel;
    });
}

} // namespace qs::dlg
