#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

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

TEST(SysExMessageTest, TheStoredDataShowsAsTheWholeMessage)
{
    EXPECT_EQ(SysExMessageText({0x43, 0x10, 0xF7}), "0xf0;0x43;0x10;0xf7");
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
    EXPECT_EQ(ParseSysExMessage(""), SysExBytes{});
    const auto notHex = ParseSysExMessage("F0 4G F7");
    ASSERT_FALSE(notHex.has_value());
    EXPECT_EQ(notHex.error(), "\"4G\" is not a hexadecimal byte (00 to FF)");
    EXPECT_FALSE(ParseSysExMessage("F0 100").has_value());
    EXPECT_FALSE(ParseSysExMessage("F0 0x").has_value());
}

TEST(SysExMessageTest, FramingProblemsAreNamedAndCanBeFixed)
{
    const struct {
        SysExBytes message;
        std::string problem;
        SysExBytes fixed;
    } cases[] = {
        {{0xF0, 0x43, 0xF7}, "", {0xF0, 0x43, 0xF7}},
        {{}, "", {}},
        {{0x43, 0x10, 0xF7},
         "The system-exclusive message is not well formed: it does not start with F0.",
         {0xF0, 0x43, 0x10, 0xF7}},
        {{0xF0, 0x43}, "The system-exclusive message is not well formed: it does not end with F7.", {0xF0, 0x43, 0xF7}},
        {{0xF0, 0x80, 0x92, 0xF7},
         "The system-exclusive message is not well formed: 2 of its data bytes are above 7F.",
         {0xF0, 0x00, 0x12, 0xF7}},
        {{0x43, 0xC1, 0x10},
         "The system-exclusive message is not well formed: it does not start with F0, it does not end with F7 and 1 "
         "of its data bytes is above 7F.",
         {0xF0, 0x43, 0x41, 0x10, 0xF7}},
        {{0xF0}, "The system-exclusive message is not well formed: it does not end with F7.", {0xF0, 0xF7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SysExFramingProblem(c.message), c.problem);
        EXPECT_EQ(FixSysExFraming(c.message), c.fixed) << c.problem;
    }
    EXPECT_EQ(SysExDataOf({0xF0, 0x43, 0xF7}), (SysExBytes{0x43, 0xF7}));
}

TEST(SysExMessageTest, TheChecksumCoversTheBytesAfterTheSkippedOnesOrTheSelection)
{
    const std::string message = "F0 41 10 42 12 40 00 7F 00";
    EXPECT_EQ(AppendSysExChecksum(message, "", 5), message + " 41");
    EXPECT_EQ(AppendSysExChecksum(message + " \n", "40 00 7F 00", 5), message + " 41");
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

    ASSERT_TRUE(SaveSysExFile(path, {}).has_value());
    EXPECT_EQ(LoadSysExFile(path), SysExBytes{});

    SysExBytes large(5000, 0x11);
    ASSERT_TRUE(SaveSysExFile(path, large).has_value());
    EXPECT_EQ(LoadSysExFile(path), large);

    const auto missing = LoadSysExFile(folder / "none.syx");
    ASSERT_FALSE(missing.has_value());
    EXPECT_NE(missing.error().find("Cannot read"), std::string::npos);

    test::WriteFileBytes(folder / "huge.syx", std::string(kMaxSysExMessageBytes + 1, '\x01'));
    const auto huge = LoadSysExFile(folder / "huge.syx");
    ASSERT_FALSE(huge.has_value());
    EXPECT_NE(huge.error().find("too large"), std::string::npos);

    const auto unwritable = SaveSysExFile(folder / "no" / "such" / "folder.syx", {0xF0, 0xF7});
    ASSERT_FALSE(unwritable.has_value());
    EXPECT_NE(unwritable.error().find("Cannot save"), std::string::npos);
    EXPECT_EQ(test::ReadFileBytes(path), std::string(large.begin(), large.end()));
}

class SysExEditorTest : public test::MarkingsFixture {
protected:
    SysExEditorTest() : piano(AddTrack("Piano")), event(Add<SysEx>(piano, stave, 480, 0, 0xF0, kStored)) {}

    // Edits the event; the user types the message and confirms. The record
    // check runs as the open dialog runs it on OK, and must let it close.
    bool TypeAndConfirm(const std::string& message)
    {
        ui.SetDialogHandler([&](int, std::any& record) {
            auto* request = RequestOf<SysExArgs>(record);
            shownMessage = request->record->message;
            request->record->message = message;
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

TEST_F(SysExEditorTest, OkStoresTheBytesAfterF0AsOneUndoStep)
{
    ASSERT_TRUE(TypeAndConfirm(" F0 41 10 42 F7"));
    EXPECT_EQ(shownMessage, "0xf0;0x43;0x10;0xf7");
    EXPECT_EQ(event->GetData(), (EventImpl::Data{0x41, 0x10, 0x42, 0xF7}));
    EXPECT_TRUE(ui.Texts().empty());
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit System Exclusive");
    song->Undo();
    EXPECT_EQ(event->GetData(), kStored);
}

TEST_F(SysExEditorTest, AMessageThatIsNotWellFormedIsCorrectedWhenTheUserAgrees)
{
    ui.QueueAnswer(Answer::Yes);
    ASSERT_TRUE(TypeAndConfirm("41 10 C2"));
    // Asked once, although the record was converted in the dialog and again after it.
    std::vector<test::Prompt> questions;
    for (const auto& prompt : ui.Prompts())
        if (prompt.kind == test::Prompt::Kind::Question) questions.push_back(prompt);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].caption, "Quillstave Vododava");
    EXPECT_EQ(questions[0].text.rfind("The system-exclusive message is not well formed: it does not start with F0, "
                                      "it does not end with F7 and 1 of its data bytes is above 7F.",
                                      0),
              0u);
    EXPECT_EQ(event->GetData(), (EventImpl::Data{0x41, 0x10, 0x42, 0xF7}));

    ui.QueueAnswer(Answer::No);
    ASSERT_TRUE(TypeAndConfirm("F0 41 10"));
    EXPECT_EQ(event->GetData(), (EventImpl::Data{0x41, 0x10}));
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
        skip = RecordOf<SysExArgs>(record)->checksumSkip;
        return Answer::Cancel;
    });
    EXPECT_FALSE(editors.MakeEditor(ObjectType::SysEx)->Edit(event));
    EXPECT_EQ(skip, 3);
}

} // namespace
} // namespace qs::dlg
