/*
 * Tests the note dialog in both directions: how a note fills the dialog's record, and how a
 * confirmed record is applied to the note as one undo step. EditWith from the fixture takes a
 * function that alters the filled record, plus the user's reply, and returns whether the edit went
 * through. Cancelled, refused or blocked edits must leave the note alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qscore/editors/notes/noteeditor.h"
#include "qscore/objects/aftertouch.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/iundo.h"
#include "testsupport/editors/noteeditorfixture.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitviews.h"

namespace qs::dlg {
namespace {

class NoteEditorTest : public test::NoteEditorFixture {
protected:
    [[nodiscard]] const INoteView& View() const { return test::NoteView(note); }
};

TEST_F(NoteEditorTest, FillsTheRecordFromTheNote)
{
    // Patch and channel are set to the values that mean "none of its own", so the lists must
    // select their bracketed layer entries.
    test::SetPatch(note, INoteView::kNoPatch);
    test::SetChannel(note, test::kNoteTrackChannel);
    test::SetAfterTouches(note, {{0x12, 0x40}, {0x1A0, 0x7F}});
    test::SetDuration(note, 250);
    const EditNoteArgs args = FillEditNoteArgs(*note, context);
    EXPECT_EQ(args.beat, "1:3:0");
    EXPECT_EQ(args.midiPitch, 60);
    EXPECT_EQ(args.octaveList.selection, "4");
    EXPECT_EQ(args.noteLetterList.selection, "C");
    // Both numbers of a pair are written in hexadecimal, padded to four and two digits. A blank
    // follows each pair, the last one included.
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
        args.velocity = 100;
        args.octaveList.Select("5");
        args.noteLetterList.Select("D");
        // The pitch adds up as (5 + 1) * 12 = 72 for the octave, 2 for D and 1 for the sharp,
        // which makes 75.
        args.accidental = 1; // sharp
        // A crotchet has 240 ticks, so the first beat of bar 2 lies four crotchets in, at tick
        // 960. The note starts at 1:3:0, two crotchets in, which is tick 480.
        args.beat = "2:1:0";
    }));
    EXPECT_EQ(lastRefusal, std::nullopt);
    EXPECT_EQ(View().GetVelocity(), 100);
    EXPECT_EQ(View().GetMidiPitch(), 75);
    EXPECT_EQ(View().GetTick(), 960);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Note");

    song->Undo();
    EXPECT_EQ(View().GetVelocity(), initialVelocity);
    EXPECT_EQ(View().GetMidiPitch(), 60);
    EXPECT_EQ(View().GetTick(), 480);
}

TEST_F(NoteEditorTest, CancelChangesNothingAndOpensNoStep)
{
    EXPECT_FALSE(EditWith([](EditNoteArgs& args) { args.velocity = 100; }, platform::Answer::Cancel));
    EXPECT_NE(View().GetVelocity(), 100);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(NoteEditorTest, TheLowestOctavesAreNotesNotChanges)
{
    // A leading minus could also be read as a change of octave. Here "-1" has to name the octave
    // of MIDI note 0. Only the octave is chosen, so the letter stays C in both rounds.
    for (const auto& [octave, midi] : std::vector<std::pair<std::string, int>>{{"-1", 0}, {"0", 12}}) {
        ASSERT_TRUE(EditWith([&](EditNoteArgs& args) { args.octaveList.Select(octave); })) << octave;
        EXPECT_EQ(View().GetMidiPitch(), midi) << octave;
    }
}

TEST_F(NoteEditorTest, AFieldThatCannotBeAppliedKeepsTheDialogOpenAndChangesNothing)
{
    // Each row spoils one field. Octave 9 with G is already 127, so the sharp makes 128; sixteen
    // crotchets are 3840 ticks, so 3841 is one too long.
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
        // Without the reset, the refusal of the previous row would satisfy the check for this one.
        lastRefusal.reset();
        EXPECT_FALSE(EditWith([&](EditNoteArgs& args) {
            // A valid change goes in beside the bad one, so a record applied in part would show up
            // as velocity 99. It is set first because the velocity row replaces it with 128.
            args.velocity = 99;
            each.change(args);
        })) << each.what;
        EXPECT_TRUE(lastRefusal.has_value()) << each.what;
        EXPECT_NE(View().GetVelocity(), 99) << each.what;
        EXPECT_EQ(UndoCount(), 0) << each.what;
    }
}

TEST_F(NoteEditorTest, NothingIsEditedWhilePlaying)
{
    notifier.Notify(PlayerStatus::Playing);
    // The handler would answer OK, so a false result cannot come from a cancelled dialog; the
    // empty prompt list shows that none was opened.
    ui.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
    EXPECT_FALSE(NoteEditor(EditorContext{&ui, &context, &notifier}).Edit(test::ScoreObject(note)));
    EXPECT_TRUE(ui.Prompts().empty());
}

} // namespace
} // namespace qs::dlg
