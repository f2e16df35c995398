/*
 * Tests editing one note, first through NoteEditor with a scripted user and then through the
 * dialog's own widgets. Both halves share a record, EditNoteArgs: it is filled from the note,
 * changed by the scripted handler or the widgets, and checked before it counts. In the first half
 * an accepted record reaches the note as one undo step, while a refused or cancelled one leaves
 * note and undo list as they were. In the second half the record itself shows what OK has written.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

#include "qscore/dlg/editnotedlg.h"
#include "qscore/dlg/noteeditor.h"
#include "qscore/dlg/transferrequest.h"
#include "qscore/song/iundo.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

class NoteEditorTest : public ::testing::Test, public test::SongKit {
protected:
    NoteEditorTest()
    {
        ShowSong();
        track = AddTrack("Piano");
        stave = AddStave("Melody", 0, ClefType::Treble);
        // Pitch counts scale steps, seven to the octave: 35 is five full octaves, so a C, which
        // the tests read back as MIDI 60 in octave 4. At 240 ticks to the crotchet, tick 480 is
        // the third beat of bar 1.
        note = AddNote({.tick = 480, .pitch = 35, .duration = 240, .stave = stave, .track = track});
        initialVelocity = note->GetVelocity();
        // The tests count undo steps from 0, so steps left by building the song must not remain in
        // the list.
        undoManager.GetUndo().Clear();
    }

    // Plays the user: the change is made to the record the dialog would show.
    bool EditWith(const std::function<void(EditNoteArgs&)>& change, platform::Answer answer = platform::Answer::Ok)
    {
        // The handler runs while Edit waits for the dialog's answer. It returns that answer even
        // when check has refused the record, so the tests also show that Edit itself applies
        // nothing from a refused record.
        ui.SetDialogHandler([&](int id, std::any& record) {
            EXPECT_EQ(id, kEditNoteDialogId);
            auto* request = RequestOf<EditNoteArgs>(record);
            if (request == nullptr) return platform::Answer::Cancel;
            change(*request->record);
            if (answer == platform::Answer::Ok) lastRefusal = request->check(*request->record);
            return answer;
        });
        return NoteEditor(EditorContext{&ui, &context, &notifier}).Edit(note);
    }

    int UndoCount() const { return undoManager.GetUndo().GetUndoCount(); }

    test::ScriptedUserInteraction ui;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Note> note;
    // What check returned at the last Ok: a text is the reason for a refusal, nullopt means the
    // record was accepted. A Cancel leaves the previous value in place.
    std::optional<std::string> lastRefusal;
    int initialVelocity{};
};

TEST_F(NoteEditorTest, FillsTheRecordFromTheNote)
{
    note->SetPatch(Note::kNoPatch);
    note->SetChannel(BaseNoteImpl::kTrackChannel);
    // Each pair becomes four hex digits, a colon, two hex digits and a space, so 0x1A0 with 0x7F
    // reads "01A0:7F " and the text ends in a space.
    note->SetAfterTouch({{0x12, 0x40}, {0x1A0, 0x7F}});
    note->SetDuration(250, DoubleDotted::No);
    const EditNoteArgs args = FillEditNoteArgs(*note, context);
    EXPECT_EQ(args.beat, "1:3:0");
    EXPECT_EQ(args.midiPitch, 60);
    EXPECT_EQ(args.octaveList.selection, "4");
    EXPECT_EQ(args.noteLetterList.selection, "C");
    EXPECT_EQ(args.afterTouch, "0012:40 01A0:7F ");
    EXPECT_EQ(args.patchList.selection, "[Use Patch from Layer]");
    EXPECT_EQ(args.channelList.selection, "[Use Channel from Layer]");
    // A length no note value has is offered in ticks, selected.
    EXPECT_EQ(args.durationList.selection, "250");
    EXPECT_EQ(args.durationList.selIndex, static_cast<int>(args.durationList.strings.size()) - 1);
    EXPECT_EQ(args.trackList.selection, "Piano");
    EXPECT_EQ(args.staveList.selection, "Melody");
    EXPECT_FALSE(args.hasBeam);
    // Every octave a MIDI note can lie in can be chosen, the lowest ones included.
    EXPECT_EQ(args.octaveList.strings.front(), "-1");
    EXPECT_EQ(args.octaveList.strings[1], "0");
    EXPECT_EQ(args.octaveList.strings.back(), "9");
}

TEST_F(NoteEditorTest, OkAppliesAsOneUndoStepAndUndoRestores)
{
    ASSERT_TRUE(EditWith([](EditNoteArgs& args) {
        // D sharp in octave 5 is MIDI 12 * (5 + 1) + 2 + 1 = 75. Bar 2, beat 1 lies four crotchets
        // of 240 ticks from the start, at tick 960.
        args.velocity = 100;
        args.octaveList.Select("5");
        args.noteLetterList.Select("D");
        args.accidental = 1; // sharp
        args.beat = "2:1:0";
    }));
    EXPECT_EQ(lastRefusal, std::nullopt);
    EXPECT_EQ(note->GetVelocity(), 100);
    EXPECT_EQ(note->GetMidiPitch(), 75);
    EXPECT_EQ(note->GetTick(), 960);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Note");

    song->Undo();
    EXPECT_EQ(note->GetVelocity(), initialVelocity);
    EXPECT_EQ(note->GetMidiPitch(), 60);
    EXPECT_EQ(note->GetTick(), 480);
}

TEST_F(NoteEditorTest, CancelChangesNothingAndOpensNoStep)
{
    EXPECT_FALSE(EditWith([](EditNoteArgs& args) { args.velocity = 100; }, platform::Answer::Cancel));
    EXPECT_NE(note->GetVelocity(), 100);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(NoteEditorTest, TheLowestOctavesAreNotesNotChanges)
{
    // The letter stays C, so the MIDI number is 12 * (octave + 1): octave -1 gives 0 and octave 0
    // gives 12. Both must be taken as real pitches, although 0 could pass for "not set".
    for (const auto& [octave, midi] : std::vector<std::pair<std::string, int>>{{"-1", 0}, {"0", 12}}) {
        ASSERT_TRUE(EditWith([&](EditNoteArgs& args) { args.octaveList.Select(octave); })) << octave;
        EXPECT_EQ(note->GetMidiPitch(), midi) << octave;
    }
}

TEST_F(NoteEditorTest, AFieldThatCannotBeAppliedKeepsTheDialogOpenAndChangesNothing)
{
    // Each case breaks one field, several of them just past the limit: G sharp 9 is 12 * 10 + 7 +
    // 1 = 128, and 3841 ticks is one more than 16 * 240.
    const struct {
        const char* what;
        std::function<void(EditNoteArgs&)> change;
    } cases[] = {
        {"G#9 is above MIDI 127",
         [](EditNoteArgs& a) {
             a.octaveList.Select("9");
             a.noteLetterList.Select("G");
             a.accidental = 1;
         }},
        {"no octave", [](EditNoteArgs& a) { a.octaveList.Select(""); }},
        {"no letter", [](EditNoteArgs& a) { a.noteLetterList.selection = "H"; }},
        {"a beat of letters", [](EditNoteArgs& a) { a.beat = "x:1:0"; }},
        {"a velocity above 127", [](EditNoteArgs& a) { a.velocity = 128; }},
        {"an offset beyond 100", [](EditNoteArgs& a) { a.xOffset = 150; }},
        {"a length beyond 16 crotchets", [](EditNoteArgs& a) { a.durationList.selection = "3841"; }},
    };
    for (const auto& each : cases) {
        lastRefusal.reset();
        EXPECT_FALSE(EditWith([&](EditNoteArgs& args) {
            // This valid velocity goes in beside the bad field, so a record applied in part would
            // show up on the note.
            args.velocity = 99;
            each.change(args);
        })) << each.what;
        EXPECT_TRUE(lastRefusal.has_value()) << each.what;
        EXPECT_NE(note->GetVelocity(), 99) << each.what;
        EXPECT_EQ(UndoCount(), 0) << each.what;
    }
}

TEST_F(NoteEditorTest, NothingIsEditedWhilePlaying)
{
    notifier.Notify(PlayerStatus::Playing);
    // The script answers Ok, so the false result below cannot come from a cancelled dialog.
    ui.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
    EXPECT_FALSE(NoteEditor(EditorContext{&ui, &context, &notifier}).Edit(note));
    EXPECT_TRUE(ui.Prompts().empty());
}

class EditNoteDlgTest : public NoteEditorTest {
protected:
    EditNoteDlgTest()
    {
        args = FillEditNoteArgs(*note, context);
        // One entry for each MIDI number, in order, so that a row in the drum list is the MIDI
        // number itself.
        for (int i = 0; i < 128; ++i) args.drumList.AddString(i == 36 ? "Bass Drum 1" : "Drum " + std::to_string(i));
    }
    EditNoteArgs args;
};

TEST_F(EditNoteDlgTest, PitchFieldsStayInStep)
{
    EditNoteDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.m_midi->text(), "60");
    EXPECT_EQ(dialog.m_drum->currentIndex(), 60);

    // A MIDI number confirmed with Enter reaches the octave and letter before OK reads them.
    dialog.show();
    // QDialog clicks its default button on Enter only if that button is visible, hence the show()
    // before the key is sent. 61 is one semitone above C4, so it must arrive as octave 4, letter C
    // and a sharp.
    dialog.m_midi->setFocus();
    dialog.m_midi->setText("61");
    QTest::keyClick(dialog.m_midi, Qt::Key_Return);
    EXPECT_EQ(dialog.m_octave->currentText(), "4");
    EXPECT_EQ(dialog.m_noteLetter->currentText(), "C");
    EXPECT_TRUE(dialog.m_accidentals[1]->isChecked());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(args.octaveList.selection, "4");
    EXPECT_EQ(args.accidental, 1);

    // Choosing a drum sets the MIDI number and the pitch fields.
    EditNoteDlg again(nullptr, args, ui);
    again.SetupWindow();
    again.m_drumHead->click();
    EXPECT_FALSE(again.m_midi->isVisibleTo(&again));
    EXPECT_TRUE(again.m_drum->isVisibleTo(&again));
    again.m_drum->setCurrentIndex(36);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it. Row 36 is C in octave 2, as 36 / 12 - 1 = 2.
    emit again.m_drum->activated(36);
    EXPECT_EQ(again.m_midi->text(), "36");
    EXPECT_EQ(again.m_octave->currentText(), "2");
    EXPECT_EQ(again.m_noteLetter->currentText(), "C");
}

TEST_F(EditNoteDlgTest, OkChecksEveryFieldAlsoWhenConfirmedWithEnter)
{
    EditNoteDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    dialog.show();
    // The bad value sits in a field without the focus. Enter in the valid velocity field must
    // still find it, and must not store the 99 on the way.
    dialog.m_xOffset->setText("150");
    dialog.m_velocity->setFocus();
    dialog.m_velocity->setText("99");
    QTest::keyClick(dialog.m_velocity, Qt::Key_Return);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(args.velocity, initialVelocity);
    ASSERT_FALSE(ui.Texts().empty());

    // An empty velocity is refused as well.
    dialog.m_xOffset->setText("0.1");
    dialog.m_velocity->clear();
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts().back(), "This field needs a value.");
    dialog.m_velocity->setText("99");
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.velocity, 99);
    EXPECT_DOUBLE_EQ(args.xOffset, 0.1);
}

TEST_F(EditNoteDlgTest, ShowsTheNote)
{
    args.xOffset = 0.1;
    EditNoteDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.m_xOffset->text(), "0.1");
    EXPECT_FALSE(dialog.m_detachBeam->isEnabled());
    dialog.adjustSize();
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_editnote").string())));
}

} // namespace
} // namespace qs::dlg
