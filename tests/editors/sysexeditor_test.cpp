/*
 * Checks how system exclusive messages pass between bytes, typed text and files, and how the
 * dialog editor applies them to an event. The first tests call the text, checksum and file
 * functions directly, without a song. The fixture tests put an event in a song, install a handler
 * that plays the user, then run the editor, which passes its record to that handler. The handler
 * must therefore be set before the edit. Results are read from the event, the undo manager and the
 * texts shown to the user.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/editors/events/sysexeditor.h"
#include "qscore/editors/events/sysexfile.h"
#include "qscore/editors/events/sysexmessage.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/objects/sysex.h"
#include "qscore/song/iundo.h"
#include "testsupport/filebytes.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/tempfolder.h"

namespace qs::dlg {
namespace {

using platform::Answer;

TEST(SysExMessageTest, TheStoredDataShowAsTheyAre)
{
    // The message form is lower case with semicolons between the bytes; the file form is upper
    // case with a space before each byte, the first included.
    EXPECT_EQ(SysExMessageText({0xF0, 0x43, 0x10, 0xF7}), "0xf0;0x43;0x10;0xf7");
    EXPECT_EQ(SysExMessageText({0x43, 0x10}), "0x43;0x10");
    EXPECT_EQ(SysExMessageText({}), "");
    EXPECT_EQ(SysExFileText({0xF0, 0x43, 0xF7}), " F0 43 F7");
    EXPECT_EQ(SysExFileText({}), "");
}

TEST(SysExMessageTest, EveryPartMustBeAHexadecimalByte)
{
    const SysExBytes twoBytes{0xF0, 0x43};
    for (const char* text : {"0xf0;0x43", " F0 43", "f0,43", "F0:43\t", "F0\n43"}) {
        EXPECT_EQ(ParseSysExMessage(text), twoBytes) << text;
    }
    // An empty text is a valid message of no bytes, not an error.
    EXPECT_EQ(ParseSysExMessage(""), SysExBytes{});
    const auto notHex = ParseSysExMessage("F0 4G F7");
    ASSERT_FALSE(notHex.has_value());
    EXPECT_EQ(notHex.error(), "\"4G\" is not a hexadecimal byte (00 to FF)");
    EXPECT_FALSE(ParseSysExMessage("F0 100").has_value());
    EXPECT_FALSE(ParseSysExMessage("F0 0x").has_value());

    // A song file keeps at most 65535 bytes of a message.
    std::string longest;
    // Each round adds one byte and the trailing space adds none, so the F7 appended below becomes
    // byte 65536.
    for (std::size_t i = 0; i < kMaxSysExBytes; ++i) longest += "7F ";
    EXPECT_EQ(ParseSysExMessage(longest).value().size(), kMaxSysExBytes);
    const auto tooLong = ParseSysExMessage(longest + "F7");
    ASSERT_FALSE(tooLong.has_value());
    EXPECT_EQ(tooLong.error(), "The message has 65536 bytes; a message holds at most 65535");
}

TEST(SysExMessageTest, TheChecksumCoversTheBytesAfterTheSkippedOnesOrTheSelection)
{
    const std::string message = "F0 41 10 42 12 40 00 7F 00";
    // Five bytes are skipped, leaving 40 00 7F 00. They add up to 0xBF (191), which is 63 modulo
    // 128, and 128 - 63 = 65 = 0x41.
    EXPECT_EQ(AppendSysExChecksum(message, "", 5), message + " 41");
    // Selecting those same four bytes gives the same sum, and the blanks at the end are dropped
    // before the checksum is joined on.
    EXPECT_EQ(AppendSysExChecksum(message + " \n", "40 00 7F 00", 5), message + " 41");
    // With nothing left after the skip the sum is 0, and the checksum wraps to 00 rather than
    // 0x80.
    EXPECT_EQ(AppendSysExChecksum("F0 41 10 42 12", "", 5), "F0 41 10 42 12 00");
    EXPECT_EQ(AppendSysExChecksum("", "", 5), "");
}

TEST(SysExFileTest, SavedBytesLoadBackAndFailuresAreReported)
{
    test::TempFolder folder;
    const auto path = folder / "patch.syx";
    ASSERT_TRUE(SaveSysExFile(path, {0xF0, 0x43, 0xF7}).has_value());
    EXPECT_EQ(test::ReadFileBytes(path), std::string("\xF0\x43\xF7", 3));
    EXPECT_EQ(LoadSysExFile(path), (SysExBytes{0xF0, 0x43, 0xF7}));

    // Saving no bytes must empty the file, so the three bytes saved before may not be read back.
    ASSERT_TRUE(SaveSysExFile(path, {}).has_value());
    EXPECT_EQ(LoadSysExFile(path), SysExBytes{});

    SysExBytes large(5000, 0x11);
    ASSERT_TRUE(SaveSysExFile(path, large).has_value());
    EXPECT_EQ(LoadSysExFile(path), large);

    const auto missing = LoadSysExFile(folder / "none.syx");
    ASSERT_FALSE(missing.has_value());
    EXPECT_NE(missing.error().find("Cannot read"), std::string::npos);

    test::WriteFileBytes(folder / "huge.syx", std::string(kMaxSysExBytes + 1, '\x01'));
    const auto huge = LoadSysExFile(folder / "huge.syx");
    ASSERT_FALSE(huge.has_value());
    EXPECT_NE(huge.error().find("too large"), std::string::npos);

    // The parent folders do not exist, and saving reports that instead of creating them.
    const auto unwritable = SaveSysExFile(folder / "no" / "such" / "folder.syx", {0xF0, 0xF7});
    ASSERT_FALSE(unwritable.has_value());
    EXPECT_NE(unwritable.error().find("Cannot save"), std::string::npos);
    EXPECT_EQ(test::ReadFileBytes(path), std::string(large.begin(), large.end()));
}

class SysExEditorTest : public test::MarkingsFixture {
protected:
    // Members are initialised in the order they are declared, so piano must stay declared before
    // event, which is built from it.
    SysExEditorTest() : piano(AddTrack("Piano")), event(Add<SysEx>(piano, stave, 480, 0, 0xF0, kStored)) {}

    // Edits the event; the user types the message and confirms. The record
    // check runs as the open dialog runs it on OK, and must let it close.
    bool TypeAndConfirm(const std::string& message)
    {
        // The handler captures the message by reference, so it is meant for the edit started
        // below, while the argument still exists.
        ui.SetDialogHandler([&](int, std::any& record) {
            auto* request = RequestOf<SysExArgs>(record);
            shownMessage = request->record->message;
            request->record->message = message;
            // A refusal is answered with Cancel, so Edit then returns false; the text is kept for
            // the test to compare.
            refusal = request->check(*request->record);
            return refusal ? Answer::Cancel : Answer::Ok;
        });
        return editors.MakeEditor(ObjectType::SysEx)->Edit(event);
    }

    int UndoCount() { return undoManager.GetUndo().GetUndoCount(); }

    static inline const EventImpl::Data kStored{0x43, 0x10, 0xF7};
    test::ScriptedUserInteraction ui;
    EditorContext editors{&ui, &context, &notifier};
    std::shared_ptr<Track> piano;
    std::shared_ptr<SysEx> event;
    std::string shownMessage;
    std::optional<std::string> refusal;
};

TEST_F(SysExEditorTest, OkStoresTheTypedBytesAsTheyAreAsOneUndoStep)
{
    ASSERT_TRUE(TypeAndConfirm(" F0 41 10 42 F7"));
    EXPECT_EQ(shownMessage, "0x43;0x10;0xf7");
    EXPECT_EQ(event->GetData(), (EventImpl::Data{0xF0, 0x41, 0x10, 0x42, 0xF7}));
    EXPECT_TRUE(ui.Texts().empty());
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit System Exclusive");
    song->Undo();
    EXPECT_EQ(event->GetData(), kStored);

    // Nothing is added, cut or asked about a message without F0 or F7.
    ASSERT_TRUE(TypeAndConfirm("41 10 C2"));
    EXPECT_EQ(event->GetData(), (EventImpl::Data{0x41, 0x10, 0xC2}));
    EXPECT_TRUE(ui.Texts().empty());
}

TEST_F(SysExEditorTest, ABadByteOrPositionChangesNothing)
{
    const int steps = UndoCount();
    EXPECT_FALSE(TypeAndConfirm("F0 4G F7"));
    EXPECT_EQ(refusal, "\"4G\" is not a hexadecimal byte (00 to FF)");
    EXPECT_EQ(event->GetData(), kStored);
    EXPECT_EQ(UndoCount(), steps);

    // A record confirmed without the dialog's check is refused after it all the same.
    ui.SetDialogHandler([](int, std::any& record) {
        // Only the record is touched here and its check is never called, so the refusal has to
        // come from the editor after OK.
        RecordOf<SysExArgs>(record)->beat = "x:1:0";
        return Answer::Ok;
    });
    EXPECT_FALSE(editors.MakeEditor(ObjectType::SysEx)->Edit(event));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"\"x:1:0\" is not a position: give bar:beat:tick"});
    EXPECT_EQ(event->GetTick(), 480);
    EXPECT_EQ(UndoCount(), steps);
}

TEST_F(SysExEditorTest, TheChecksumSkipComesFromTheSettings)
{
    config->SetInt("SysEx.NumberToSkip", 3);
    int skip = 0;
    ui.SetDialogHandler([&](int, std::any& record) {
        // Cancel is enough, because the record already carries the setting when the handler sees
        // it.
        skip = RecordOf<SysExArgs>(record)->checksumSkip;
        return Answer::Cancel;
    });
    EXPECT_FALSE(editors.MakeEditor(ObjectType::SysEx)->Edit(event));
    EXPECT_EQ(skip, 3);
}

} // namespace
} // namespace qs::dlg
