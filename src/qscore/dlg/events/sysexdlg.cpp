/*
 * Edits a system-exclusive event and lets its message be given a checksum, saved or loaded while
 * the dialog is open. The three buttons work on the message control alone, so what they change
 * reaches the record only when DoTransferData runs with Get. Parsing, file access and checksum
 * arithmetic are left to the editors' functions; this code passes them text and shows the errors
 * that parsing, saving and loading report.
 */
#include "qscore/dlg/events/sysexdlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "qscore/editors/events/sysexfile.h"
#include "qscore/editors/events/sysexmessage.h"
#include "qscore/editors/files/musicfiledialogs.h"

namespace qs::dlg {

namespace {

constexpr int kMessageWidth = 380;
constexpr int kMessageLines = 5;

std::string PlainText(const QString& text)
{
    // A selection spanning lines holds paragraph separators rather than line breaks.
    QString plain = text;
    plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return plain.toStdString();
}

// Overload for the multi-line message, which the shared line-edit and label routines do not cover.
void TransferText(QPlainTextEdit* edit, std::string& value, TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        edit->setPlainText(QString::fromStdString(value));
    } else {
        value = PlainText(edit->toPlainText());
    }
}

// ActionRole buttons neither accept nor reject the box, so a click leaves the dialog open.
QPushButton* AddButton(QDialogButtonBox* box, const char* text)
{
    return box->addButton(QString::fromUtf8(text), QDialogButtonBox::ActionRole);
}

} // namespace

SysExDlg::SysExDlg(QWidget* parent, SysExArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "System Exclusive"),
      m_args(args),
      m_beat(new QLineEdit(this)),
      m_message(new QPlainTextEdit(this)),
      m_track(new QComboBox(this))
{
    m_beat->setObjectName("beat");
    m_message->setObjectName("message");
    m_track->setObjectName("track");
    // Tab moves to the next control instead of entering a tab character in the message.
    m_message->setTabChangesFocus(true);
    m_message->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_message->setMinimumWidth(kMessageWidth);
    // Room for five lines plus frame and document margin above and below: with spacing 16, frame 1
    // and margin 4 that is 80 + 2 + 8 = 90. It must follow setFont, because the metrics depend on
    // the font.
    m_message->setFixedHeight(m_message->fontMetrics().lineSpacing() * kMessageLines + 2 * m_message->frameWidth() +
                              static_cast<int>(2 * m_message->document()->documentMargin()));
    Form()->addRow("Beat", m_beat);
    Form()->addRow("Message", m_message);
    Form()->addRow("Track", m_track);
    connect(AddButton(Buttons(), "Checksum"), &QPushButton::clicked, this, [this] { Checksum(); });
    connect(AddButton(Buttons(), "Save"), &QPushButton::clicked, this, [this] { Save(); });
    connect(AddButton(Buttons(), "Load"), &QPushButton::clicked, this, [this] { Load(); });
}

void SysExDlg::DoTransferData(TransferDirection direction)
{
    qs::dlg::TransferText(m_beat, m_args.beat, direction);
    TransferText(m_message, m_args.message, direction);
    TransferComboBox(m_track, m_args.track, direction);
}

void SysExDlg::Checksum()
{
    const std::string text = PlainText(m_message->toPlainText());
    // Empty when nothing is selected. Both texts go through PlainText, so their line breaks match.
    const std::string selection = PlainText(m_message->textCursor().selectedText());
    const std::string withChecksum = AppendSysExChecksum(text, selection, m_args.checksumSkip);
    // setPlainText resets the undo history and the cursor, so an unchanged text is not set again.
    if (withChecksum != text) m_message->setPlainText(QString::fromStdString(withChecksum));
}

void SysExDlg::Save()
{
    // Parsed before a path is asked for, so a message that cannot be parsed never opens the file
    // dialog.
    const auto bytes = ParseSysExMessage(PlainText(m_message->toPlainText()));
    if (!bytes) {
        ShowProblem(bytes.error());
        return;
    }
    const auto path = SaveMusicFileDialog(UserInteraction(), kSysExFilterId, kSysExExtensionId, {}, {});
    if (path.empty()) return;
    if (const auto saved = SaveSysExFile(path, *bytes); !saved) ShowProblem(saved.error());
}

void SysExDlg::Load()
{
    const auto path = OpenMusicFileDialog(UserInteraction(), kSysExFilterId, kSysExExtensionId, {}, {});
    if (path.empty()) return;
    const auto bytes = LoadSysExFile(path);
    // A failed load returns before the edit is touched, keeping the message typed so far.
    if (!bytes) {
        ShowProblem(bytes.error());
        return;
    }
    m_message->setPlainText(QString::fromStdString(SysExFileText(*bytes)));
}

void SysExDlg::ShowProblem(const std::string& text) const
{
    UserInteraction().MessageBox(LoadProgramString(ProductCaptionStringId), text, platform::MessageButtons::Ok,
                                 platform::MessageIcon::Warning);
}

} // namespace qs::dlg
