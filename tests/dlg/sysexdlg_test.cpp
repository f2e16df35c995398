/*
 * Drives the system exclusive dialog without a user. The fixture stores one event, fills a record
 * from it and opens the dialog on that record; the tests then replace the message text and call
 * the dialog's own actions. A path is queued on the scripted interaction before Save or Load asks
 * for one, and what the dialog reports is read back from that same object.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/iprogramservices.h"
#include "qscore/dlg/events/sysexdlg.h"
#include "qscore/editors/events/sysexeditor.h"
#include "qscore/objects/sysex.h"
#include "testsupport/filebytes.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/tempfolder.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

class SysExDlgTest : public test::MarkingsFixture {
protected:
    // The message field is looked up before SetupWindow, so the dialog has to create it in its
    // constructor.
    SysExDlgTest()
        : piano(AddTrack("Piano")),
          event(Add<SysEx>(piano, stave, 240, 0, 0xF0,
                           EventImpl::Data{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7})),
          args(FillSysExArgs(*song, *context.Services().GetControlFlags(), *event, 5)),
          dialog(nullptr, args, ui),
          message(dialog.findChild<QPlainTextEdit*>("message"))
    {
        dialog.SetupWindow();
    }

    void Type(const std::string& text) { message->setPlainText(QString::fromStdString(text)); }
    std::string Typed() const { return message->toPlainText().toStdString(); }

    // The constructor builds the event from the track, the record from the event and the dialog
    // from the record, so these members must stay in this order. The dialog is also destroyed
    // before the record and the interaction it was given.
    test::ScriptedUserInteraction ui;
    test::TempFolder folder;
    std::shared_ptr<Track> piano;
    std::shared_ptr<SysEx> event;
    SysExArgs args;
    SysExDlg dialog;
    QPlainTextEdit* message;
};

TEST_F(SysExDlgTest, ShowsTheStoredBytes)
{
    EXPECT_EQ(dialog.windowTitle(), "System Exclusive");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("beat")->text(), "1:2:0");
    // The 0xF0 passed apart from the data is not part of the text.
    EXPECT_EQ(Typed(), "0x41;0x10;0x42;0x12;0x40;0x00;0x7f;0x00;0x41;0xf7");
    EXPECT_EQ(dialog.findChild<QComboBox*>("track")->currentText(), "Piano");
    QStringList buttons;
    for (const auto* button : dialog.findChildren<QPushButton*>()) buttons << button->text();
    for (const char* text : {"Checksum", "Save", "Load"}) EXPECT_TRUE(buttons.contains(text)) << text;
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_sysex").string())));
}

TEST_F(SysExDlgTest, ChecksumAppendsToTheWholeTextFromTheSelectionOrAfterTheSkippedBytes)
{
    Type("F0 41 10 42 12 40 00 7F 00\n");
    dialog.Checksum();
    // With nothing selected the first five bytes, F0 to 12, are skipped. 40 + 00 + 7F + 00 is 191,
    // which leaves 63 modulo 128, and 128 - 63 is 65, or 41. The line break at the end is gone.
    EXPECT_EQ(Typed(), "F0 41 10 42 12 40 00 7F 00 41");

    Type("F0 41 10 42 12 40 00 7F 00");
    QTextCursor cursor = message->textCursor();
    // Each byte takes three characters, so position 15 is the start of the sixth byte, 40, and 26
    // is the end of the text. The selection covers the same four bytes as before and gives the
    // same sum.
    cursor.setPosition(15);
    cursor.setPosition(26, QTextCursor::KeepAnchor);
    message->setTextCursor(cursor);
    dialog.Checksum();
    EXPECT_EQ(Typed(), "F0 41 10 42 12 40 00 7F 00 41");

    Type("");
    dialog.Checksum();
    EXPECT_EQ(Typed(), "");
}

TEST_F(SysExDlgTest, SaveWritesTheTypedBytesAndLoadShowsAFilesBytes)
{
    const auto path = folder / "message.syx";
    Type("F0 43 10 F7");
    ui.QueuePath(path);
    dialog.Save();
    EXPECT_EQ(test::ReadFileBytes(path), std::string("\xF0\x43\x10\xF7", 4));
    ASSERT_FALSE(ui.Prompts().empty());
    EXPECT_EQ(ui.Prompts().back().request.defaultExtension, "syx");

    Type("");
    ui.QueuePath(path);
    dialog.Load();
    // Load puts a space before each byte, the first one included.
    EXPECT_EQ(Typed(), " F0 43 10 F7");

    // No file chosen: nothing changes.
    dialog.Load();
    EXPECT_EQ(Typed(), " F0 43 10 F7");
    EXPECT_TRUE(ui.Texts().empty());
}

TEST_F(SysExDlgTest, FailuresToLoadOrSaveAreReported)
{
    ui.QueuePath(folder / "none.syx");
    dialog.Load();
    ASSERT_EQ(ui.Texts().size(), 1u);
    EXPECT_NE(ui.Texts()[0].find("Cannot read"), std::string::npos);
    EXPECT_EQ(Typed(), "0x41;0x10;0x42;0x12;0x40;0x00;0x7f;0x00;0x41;0xf7");

    // The folder "missing" does not exist, and saving does not create it.
    ui.QueuePath(folder / "missing" / "folder.syx");
    dialog.Save();
    ASSERT_EQ(ui.Texts().size(), 2u);
    EXPECT_NE(ui.Texts()[1].find("Cannot save"), std::string::npos);

    // A message that is not made of bytes is not saved at all.
    Type("F0 zz F7");
    dialog.Save();
    ASSERT_EQ(ui.Texts().size(), 3u);
    EXPECT_EQ(ui.Texts()[2], "\"zz\" is not a hexadecimal byte (00 to FF)");
    // The last prompt is the message and not a request for a path, so the bytes are checked before
    // the user is asked where to save.
    EXPECT_EQ(ui.Prompts().back().kind, test::Prompt::Kind::MessageBox);
}

} // namespace
} // namespace qs::dlg
