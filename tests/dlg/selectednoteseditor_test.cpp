/*
 * Checks how one edit is applied to several selected notes. The fixture puts two notes on one
 * track and stave that share some values and differ in others, so fields come up with the shared
 * value or as multiple. The editing rules are tested through EditWith, which plays the user: it
 * changes the record inside the dialog handler, notes what the record's check says, and lets
 * SelectedNotesEditor apply or reject the result. The dialog tests instead take a record from
 * Built and drive EditSelectedDlg directly, without the editor.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

#include "qscore/dlg/editselecteddlg.h"
#include "qscore/dlg/pitchfields.h"
#include "qscore/dlg/selectednoteseditor.h"
#include "qscore/dlg/transferrequest.h"
#include "qscore/dlg/validatedcombobox.h"
#include "qscore/song/iundo.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

class SelectedNotesEditorTest : public ::testing::Test, public test::SongKit {
protected:
    SelectedNotesEditorTest()
    {
        ShowSong();
        track = AddTrack("Piano");
        stave = AddStave("Melody", 0, ClefType::Treble);
        // The pitch given here is not a MIDI number: 35 and 37 come out as MIDI 60 and 64, a C and
        // an E, which the tests below count on.
        first = AddNote({.tick = 0, .pitch = 35, .stave = stave, .track = track});
        second = AddNote({.tick = 240, .pitch = 37, .stave = stave, .track = track});
        first->SetVelocity(std::uint16_t{50});
        second->SetVelocity(std::uint16_t{70});
        first->SetXAdjust(7);
        second->SetXAdjust(7);
        // With a factor of 3, the stored offset of 7 is shown as 7 / 3, rounded to 2.33.
        context.SetActiveUnitsToQsUnits(3.0);
        song->GetSelectList().AddObject(first);
        song->GetSelectList().AddObject(second);
        // Clearing whatever steps the setup left lets the tests compare the undo count with 0.
        undoManager.GetUndo().Clear();
    }

    // The handler answers Ok even after the check has refused the record, so the false expected
    // for bad values has to come from Edit itself. It holds references to change and answer, so
    // Edit has to run before this method returns.
    bool EditWith(const std::function<void(EditSelectedArgs&)>& change, platform::Answer answer = platform::Answer::Ok)
    {
        ui.SetDialogHandler([&](int id, std::any& record) {
            EXPECT_EQ(id, kEditSelectedDialogId);
            auto* request = RequestOf<EditSelectedArgs>(record);
            if (request == nullptr) return platform::Answer::Cancel;
            change(*request->record);
            if (answer == platform::Answer::Ok) lastRefusal = request->check(*request->record);
            return answer;
        });
        return SelectedNotesEditor(EditorContext{&ui, &context, &notifier}).Edit();
    }

    // Reads the selection afresh on each call, so a test can drop a note and call it again to see
    // the fields for the one that is left.
    EditSelectedArgs Built()
    {
        EditSelectedArgs args;
        BuildEditSelectedArgs(song->GetSelectList().GetSummary(), args,
                              {nullptr, {}, {"Piano", "Strings"}, {"Piano"}, {"Melody"}, true});
        return args;
    }

    test::ScriptedUserInteraction ui;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Note> first;
    std::shared_ptr<Note> second;
    // Empty both when the check accepted the record and when it never ran; Cancel leaves the value
    // of an earlier run in place.
    std::optional<std::string> lastRefusal;
};

TEST_F(SelectedNotesEditorTest, BoxesShowWhatTheNotesShareOrMultiple)
{
    const EditSelectedArgs args = Built();
    EXPECT_EQ(args.velocityList.selection, kMultipleEntry);
    EXPECT_EQ(args.midiList.selection, kMultipleEntry);
    EXPECT_EQ(args.octaveList.selection, kMultipleEntry);
    EXPECT_EQ(args.noteLetterList.selection, kMultipleEntry);
    EXPECT_EQ(args.trackList.selection, "Piano");
    EXPECT_EQ(args.data.track, "Piano");
    EXPECT_EQ(args.beatList.selection, kMultipleEntry);
    EXPECT_EQ(args.xOffsetList.selection, "2.33");
    EXPECT_EQ(args.durationList.selection, "240");
    EXPECT_EQ(args.data.isStemDown, std::optional<bool>(false));

    // One note: its own octave, as Edit Note shows it, and its MIDI number in the Drum box.
    song->GetSelectList().RemoveObject(second.get());
    const EditSelectedArgs one = Built();
    // Octaves start at -1 here: MIDI 60 gives 60 / 12 - 1 = 4. The Select dialog shows the same
    // pitch in octave 5.
    EXPECT_EQ(one.octaveList.selection, "4");
    EXPECT_EQ(one.noteLetterList.selection, "C");
    EXPECT_EQ(one.midiList.selection, "60");
    EXPECT_EQ(one.velocityList.selection, "50");
}

TEST_F(SelectedNotesEditorTest, RelativeValuesChangeEachNoteInOneUndoStep)
{
    // Octave +1 with letter +0 and MIDI +12 state the same change of twelve semitones, and it is
    // applied once: 60 becomes 72, not 84.
    ASSERT_TRUE(EditWith([](EditSelectedArgs& args) {
        args.velocityList.selection = "+10";
        args.octaveList.selection = "+1";
        args.noteLetterList.selection = "+0";
        args.midiList.selection = "+12";
        args.beatList.selection = "+1";
    }));
    EXPECT_EQ(lastRefusal, std::nullopt);
    EXPECT_EQ(first->GetVelocity(), 60);
    EXPECT_EQ(second->GetVelocity(), 80);
    EXPECT_EQ(first->GetMidiPitch(), 72);
    EXPECT_EQ(second->GetMidiPitch(), 76);
    // One beat is 960 ticks in this song, so +1 moves the first note from 0 to 960.
    EXPECT_EQ(first->GetTick(), 960);
    // The offset shown rounded and left alone stays exactly as it was.
    EXPECT_EQ(first->GetXAdjust(), 7);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Selected");

    // A single Undo has to bring back velocity, pitch and position together.
    song->Undo();
    EXPECT_EQ(first->GetVelocity(), 50);
    EXPECT_EQ(second->GetVelocity(), 70);
    EXPECT_EQ(second->GetMidiPitch(), 64);
    EXPECT_EQ(first->GetTick(), 0);
}

TEST_F(SelectedNotesEditorTest, AbsoluteValuesAndTheLowestOctave)
{
    ASSERT_TRUE(EditWith([](EditSelectedArgs& args) {
        // Beside a letter, -1 is the octave itself and not a step down: (-1 + 1) * 12 + 2 = 2 for
        // D, and both notes get it.
        args.octaveList.selection = "-1";
        args.noteLetterList.selection = "D";
        args.velocityList.selection = "100";
    }));
    EXPECT_EQ(lastRefusal, std::nullopt);
    EXPECT_EQ(first->GetMidiPitch(), 2);
    EXPECT_EQ(second->GetMidiPitch(), 2);
    EXPECT_EQ(second->GetVelocity(), 100);
}

TEST_F(SelectedNotesEditorTest, AValueThatCannotBeAppliedChangesNothing)
{
    const struct {
        const char* what;
        std::function<void(EditSelectedArgs&)> change;
    } cases[] = {
        {"octave and letter above MIDI 127",
         [](EditSelectedArgs& a) {
             // Octave 9 with B would be (9 + 1) * 12 + 11 = 131.
             a.octaveList.selection = "9";
             a.noteLetterList.selection = "B";
         }},
        {"a change by more than 127", [](EditSelectedArgs& a) { a.noteLetterList.selection = "+128"; }},
        {"a change beside a letter", [](EditSelectedArgs& a) { a.octaveList.selection = "+1"; }},
        {"a beat of four parts", [](EditSelectedArgs& a) { a.beatList.selection = "1:2:3:4"; }},
        {"a beat of letters", [](EditSelectedArgs& a) { a.beatList.selection = "abc"; }},
        {"a bare sign", [](EditSelectedArgs& a) { a.velocityList.selection = "+"; }},
        {"a velocity above 127", [](EditSelectedArgs& a) { a.velocityList.selection = "128"; }},
        {"an offset that is no number", [](EditSelectedArgs& a) { a.xOffsetList.selection = "left"; }},
        {"a MIDI note above 127", [](EditSelectedArgs& a) { a.midiList.selection = "128"; }},
    };
    const auto channel = first->GetChannel();
    for (const auto& each : cases) {
        // Without the reset, the refusal of the case before could pass for one of this case.
        lastRefusal.reset();
        EXPECT_FALSE(EditWith([&](EditSelectedArgs& args) {
            // A valid channel goes along with the bad value; if fields were applied before all
            // were checked, the channel would give it away.
            args.channelList.selection = "9";
            each.change(args);
        })) << each.what;
        EXPECT_TRUE(lastRefusal.has_value()) << each.what;
        EXPECT_EQ(first->GetChannel(), channel) << each.what;
        EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), 0) << each.what;
    }
    // Cancel changes nothing either.
    EXPECT_FALSE(EditWith([](EditSelectedArgs& args) { args.velocityList.selection = "1"; }, platform::Answer::Cancel));
    EXPECT_EQ(first->GetVelocity(), 50);
}

TEST_F(SelectedNotesEditorTest, TheDialogKeepsPitchFieldsInStep)
{
    EditSelectedArgs args = Built();
    EditSelectedDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    dialog.show();
    // "+1" in Octave beside "+0" in Note is a change of twelve semitones.
    dialog.m_noteLetter->setEditText("+0");
    dialog.m_octave->setFocus();
    dialog.m_octave->setEditText("+1");
    // setEditText does not raise editingFinished, so the signal is emitted by hand.
    emit dialog.m_octave->lineEdit()->editingFinished();
    EXPECT_EQ(dialog.m_midi->currentText(), "+12");
    // A change names no letter for an accidental to alter, so the button is off until a pitch is
    // spelled.
    EXPECT_FALSE(dialog.m_accidentals[0]->isEnabled());

    // A MIDI number spells the pitch in the Octave and Note boxes.
    dialog.m_midi->setEditText("61");
    emit dialog.m_midi->lineEdit()->editingFinished();
    // 61 is (4 + 1) * 12 + 1, so octave 4, letter C and the accidental that raises it by one.
    EXPECT_EQ(dialog.m_octave->currentText(), "4");
    EXPECT_EQ(dialog.m_noteLetter->currentText(), "C");
    EXPECT_TRUE(dialog.m_accidentals[1]->isChecked());
    EXPECT_TRUE(dialog.m_accidentals[1]->isEnabled());

    // The Drum box follows Drum Head, indeterminate included.
    EXPECT_FALSE(dialog.m_drum->isEnabled());
    dialog.m_drumHead->click();
    ASSERT_EQ(dialog.m_drumHead->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(dialog.m_drum->isEnabled());
    // The box has three states and goes from unchecked to partial to checked and round again, so
    // two more clicks reach unchecked.
    dialog.m_drumHead->click();
    dialog.m_drumHead->click();
    ASSERT_EQ(dialog.m_drumHead->checkState(), Qt::Unchecked);
    EXPECT_FALSE(dialog.m_drum->isEnabled());
}

TEST_F(SelectedNotesEditorTest, TheBeatBoxTakesPositionsAndChangesOnly)
{
    EditSelectedArgs args = Built();
    EditSelectedDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    for (const char* text : {"+1:0:0", "2:1:0", "[multiple]"}) {
        dialog.m_beat->setEditText(text);
        EXPECT_TRUE(dialog.TryOk()) << text;
    }
    for (const char* text : {"1:2:3:4", "abc"}) {
        dialog.m_beat->setEditText(text);
        EXPECT_FALSE(dialog.TryOk()) << text;
    }
}

TEST_F(SelectedNotesEditorTest, ShowsTheSelection)
{
    EditSelectedArgs args = Built();
    EditSelectedDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    // The dialog is never shown here, so it is sized to its contents before grab renders it.
    dialog.adjustSize();
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_editselected").string())));
}

} // namespace
} // namespace qs::dlg
