/*
 * Checks the dialog that edits several notes at once. Built gives the record as the dialog opens
 * it for the selected notes, and EditWith changes that record, confirms or cancels it and reports
 * whether an edit took place. A box holds a shared value, a marker for differing values, an
 * absolute value or a signed change that is applied to each note. A refusal is left in
 * lastRefusal, and the notes and the undo list show whether anything was stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qscore/editors/notes/pitchfields.h"
#include "qscore/editors/notes/selectednoteseditor.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/iundo.h"
#include "testsupport/editors/selectednoteseditorfixture.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitviews.h"

namespace qs::dlg {
namespace {

class SelectedNotesEditorTest : public test::SelectedNotesEditorFixture {};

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
    // The note keeps its offset in page units, three to a displayed unit: 7 / 3 is shown as 2.33.
    EXPECT_EQ(args.xOffsetList.selection, "2.33");
    EXPECT_EQ(args.durationList.selection, "240");
    // The optional is filled because the notes agree on the stem direction.
    EXPECT_EQ(args.data.isStemDown, std::optional<bool>(false));

    // One note: its own octave, as Edit Note shows it, and its MIDI number in the Drum box.
    song->GetSelectList().RemoveObject(test::Selectable(second));
    test::SetPatch(first, 1);
    const EditSelectedArgs one = Built();
    EXPECT_EQ(one.patchList.selection, "Strings");
    // This dialog numbers octaves from -1, so MIDI note 60 is C in octave 4, while the selection
    // dialog calls the same note octave 5.
    EXPECT_EQ(one.octaveList.selection, "4");
    EXPECT_EQ(one.noteLetterList.selection, "C");
    EXPECT_EQ(one.midiList.selection, "60");
    EXPECT_EQ(one.velocityList.selection, "50");
}

TEST_F(SelectedNotesEditorTest, RelativeValuesChangeEachNoteInOneUndoStep)
{
    ASSERT_TRUE(EditWith([](EditSelectedArgs& args) {
        // The octave, letter and MIDI boxes all describe the same rise: one octave and no further
        // semitones is +12. It is applied once, so 60 becomes 72 and not 84.
        args.velocityList.selection = "+10";
        args.octaveList.selection = "+1";
        args.noteLetterList.selection = "+0";
        args.midiList.selection = "+12";
        args.beatList.selection = "+1";
    }));
    EXPECT_EQ(lastRefusal, std::nullopt);
    EXPECT_EQ(test::NoteView(first).GetVelocity(), 60);
    // The change is added to each note's own velocity: 50 becomes 60 and 70 becomes 80.
    EXPECT_EQ(test::NoteView(second).GetVelocity(), 80);
    EXPECT_EQ(test::NoteView(first).GetMidiPitch(), 72);
    EXPECT_EQ(test::NoteView(second).GetMidiPitch(), 76);
    // A number alone in the beat box counts bars, so "+1" moves the note on by 960 ticks.
    EXPECT_EQ(test::NoteView(first).GetTick(), 960);
    // The offset shown rounded and left alone stays exactly as it was.
    EXPECT_EQ(test::NoteView(first).Object().GetXAdjust(), 7);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Selected");

    // A single Undo restores velocity, pitch and position together.
    song->Undo();
    EXPECT_EQ(test::NoteView(first).GetVelocity(), 50);
    EXPECT_EQ(test::NoteView(second).GetVelocity(), 70);
    EXPECT_EQ(test::NoteView(second).GetMidiPitch(), 64);
    EXPECT_EQ(test::NoteView(first).GetTick(), 0);
}

TEST_F(SelectedNotesEditorTest, AbsoluteValuesAndTheLowestOctave)
{
    ASSERT_TRUE(EditWith([](EditSelectedArgs& args) {
        // A sign does not make every entry a change: beside a letter, "-1" is the lowest octave
        // itself, and its D is (-1 + 1) * 12 + 2 = 2.
        args.octaveList.selection = "-1";
        args.noteLetterList.selection = "D";
        args.velocityList.selection = "100";
    }));
    EXPECT_EQ(lastRefusal, std::nullopt);
    EXPECT_EQ(test::NoteView(first).GetMidiPitch(), 2);
    EXPECT_EQ(test::NoteView(second).GetMidiPitch(), 2);
    EXPECT_EQ(test::NoteView(second).GetVelocity(), 100);
}

TEST_F(SelectedNotesEditorTest, OffsetsAreTakenAsLargeAsANoteKeepsThem)
{
    ASSERT_TRUE(EditWith([](EditSelectedArgs& args) {
        args.xOffsetList.selection = "-150";
        args.playStartList.selection = "500";
        args.durationOffsetList.selection = "2000";
    }));
    EXPECT_EQ(lastRefusal, std::nullopt);
    // Three page units to the displayed unit make -150 into -450.
    EXPECT_EQ(test::NoteView(second).Object().GetXAdjust(), -450);
    EXPECT_EQ(test::NoteView(second).GetPlayTickOffset(), 500);
    // The length offset is added to the written length of 240 and does not replace it.
    EXPECT_EQ(test::NoteView(first).GetPlayDuration(), 240 + 2000);
}

TEST_F(SelectedNotesEditorTest, AValueThatCannotBeAppliedChangesNothing)
{
    // Each change makes one box unacceptable. Octave 9 with B would be (9 + 1) * 12 + 11 = 131,
    // and an offset of 11000 would be 33000 page units, above the 16-bit limit of 32767. A play
    // start of 32768 is just one too many.
    const struct {
        const char* what;
        std::function<void(EditSelectedArgs&)> change;
    } cases[] = {
        {"octave and letter above MIDI 127",
         [](EditSelectedArgs& a) {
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
        // A note keeps its offsets in 16 bits: 11000 units of 3 page units is beyond them.
        {"a horizontal offset a note cannot keep", [](EditSelectedArgs& a) { a.xOffsetList.selection = "11000"; }},
        {"a play start a note cannot keep", [](EditSelectedArgs& a) { a.playStartList.selection = "32768"; }},
        {"a length offset a note cannot keep", [](EditSelectedArgs& a) { a.durationOffsetList.selection = "-40000"; }},
        {"a MIDI note above 127", [](EditSelectedArgs& a) { a.midiList.selection = "128"; }},
    };
    const auto channel = test::NoteView(first).GetChannel();
    for (const auto& each : cases) {
        // Cleared for each case, since a refusal left over from the case before would satisfy the
        // check below.
        lastRefusal.reset();
        EXPECT_FALSE(EditWith([&](EditSelectedArgs& args) {
            // A channel is entered beside the bad value. If the fields were stored one by one, it
            // would show up in the note even though the edit was refused.
            args.channelList.selection = "9";
            each.change(args);
        })) << each.what;
        EXPECT_TRUE(lastRefusal.has_value()) << each.what;
        EXPECT_EQ(test::NoteView(first).GetChannel(), channel) << each.what;
        // A refused edit must not leave an empty step behind for Undo to go through.
        EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), 0) << each.what;
    }
    // Cancel changes nothing either.
    EXPECT_FALSE(EditWith([](EditSelectedArgs& args) { args.velocityList.selection = "1"; }, platform::Answer::Cancel));
    EXPECT_EQ(test::NoteView(first).GetVelocity(), 50);
}

} // namespace
} // namespace qs::dlg
