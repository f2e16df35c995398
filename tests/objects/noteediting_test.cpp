/*
 * Checks how the records of the Edit Note and Edit Selected dialogs are applied to a note, and how
 * a note describes itself for the latter. A test starts from a record that is untouched or
 * describes a plain quaver, changes the fields it is about, applies it and reads the note back.
 * Positions are bar, beat and ticks, counted from one for bar and beat, with 960 ticks to the bar.
 * Several tests also follow a beam, since an edit may end it for the partner note too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "placementfixture.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/dialogargs/editnoteargs.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/beam.h"
#include "qscore/song/selectionsummary.h"
#include "testsupport/logcapture.h"
#include "testsupport/untouchedargs.h"

namespace qs::test {
namespace {

class NoteEditing : public PlacementFixture {
protected:
    static data::EditSelectedArgs Untouched() { return UntouchedEditSelectedArgs(); }

    // The Edit Note record of a plain quaver C at the start of the song.
    static data::EditNoteArgs PlainQuaver()
    {
        // Edit Note applies the whole record, so a test's note takes on these values as well: C in
        // octave 4 is pitch 35, which moves a note made at pitch 30.
        data::EditNoteArgs args;
        args.beatValue = "1:1:0";
        args.channel = "[Use Channel from Layer]";
        args.stave = "Upper";
        args.velocity = 96;
        args.octave = 4;
        args.letter = "C";
        args.accent = "None";
        args.duration = "120";
        return args;
    }

    void SetOneBasedChannels(bool oneBased)
    {
        // Copies the present flags so that only the channel numbering changes.
        auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        flags->oneBasedChannels = oneBased;
        context.Services().SetControlFlags(flags);
    }
};

// The limit itself is excluded: 239 ticks may be beamed, a crotchet's 240 may not.
TEST_F(NoteEditing, OnlyNotesShorterThanACrotchetCanBeBeamed)
{
    EXPECT_TRUE(AddNote(0, 30, 239)->CanBeam());
    EXPECT_FALSE(AddNote(0, 30, 240)->CanBeam());
}

TEST_F(NoteEditing, TheSummaryGivesEachFieldAsTheDialogShowsAndReadsIt)
{
    AddKeySig(stave, 0, KeySigType::GMajor);
    // Tick 1460 is one bar of 960, two beats of 480 and 20 ticks more, hence "2:3:20" below.
    auto note = AddNote(1460, 35, 120);
    note->SetChannel(3);
    SelectionSummary summary;
    note->AddToSelectText(summary);

    EXPECT_EQ(summary.position, std::set<std::string>{"2:3:20"});
    EXPECT_EQ(summary.duration, std::set<int>{120});
    EXPECT_EQ(summary.patch, std::set<std::uint16_t>{Note::kNoPatch});
    EXPECT_EQ(summary.stave, std::set<std::string>{"Upper"});
    EXPECT_EQ(summary.midiPitch, std::set<int>{60});
    EXPECT_EQ(summary.pitchAndAccidental, (std::set<std::pair<std::int32_t, std::int32_t>>{{28, 1}}));
    EXPECT_EQ(summary.xAdjust, std::set<int>{0});
    EXPECT_EQ(summary.keySigType, std::set<int>{static_cast<int>(KeySigType::GMajor)});

    // Whatever the numbering, a channel handed back unchanged stays.
    for (const bool oneBased : {false, true}) {
        SetOneBasedChannels(oneBased);
        // The summary gathers values in sets, so each round needs a fresh one; otherwise the text
        // of the other numbering would still be in it.
        SelectionSummary shown;
        note->AddToSelectText(shown);
        auto args = Untouched();
        // The text goes back just as it was shown. If writing and reading disagreed about the
        // numbering, the channel would drift by one at each edit.
        args.channel = *shown.channel.begin();
        note->EditSelected(&args, {});
        EXPECT_EQ(note->GetChannel(), 3) << "one-based " << oneBased;
    }
}

TEST_F(NoteEditing, AnUntouchedRecordChangesNothing)
{
    auto note = AddNote(480, 30, 120);
    AddBeam({note, AddNote(600, 30, 120)});
    // Taken once the beam is in place, so that joining the beam does not count as a difference.
    const auto before = JsonProperties::Of(*note);
    auto args = Untouched();
    note->EditSelected(&args, {});
    EXPECT_EQ(JsonProperties::Of(*note), before);
}

TEST_F(NoteEditing, EachGivenFieldIsApplied)
{
    auto note = AddNote(480, 30, 120);
    auto args = Untouched();
    args.velocity = "+10";
    args.type = "360";
    args.patch = "[Use Patch from Layer]";
    args.isStemDown = true;
    args.isHeadFlipped = true;
    args.accent = "Staccato";
    args.isDrumNote = true;
    args.isTriplet = true;
    args.isGraceNote = true;
    // The number is read despite the leading space and the unit after it, then scaled by the
    // factor passed to EditSelected: 12 * 2.5 = 30.
    args.xAdjust = " 12 units";
    args.playStartOffset = "5";
    args.playLengthOffset = "-7";
    // Gives the note a patch of its own first, as a new note has none and the reset to the layer's
    // patch would not show.
    note->SetPatch(4);
    note->EditSelected(&args, {.activeUnitsToQsUnits = 2.5});

    EXPECT_EQ(note->GetVelocity(), 106);
    EXPECT_EQ(note->GetDuration(), 360);
    EXPECT_EQ(note->GetPatch(), Note::kNoPatch);
    EXPECT_EQ(note->GetOrientation(), 0);
    EXPECT_TRUE(note->IsHeadFlipped());
    EXPECT_EQ(note->GetAccent(), Accent::Staccato);
    EXPECT_EQ(note->GetHeadType(), HeadType::Drum);
    EXPECT_EQ(note->GetTripletFlag(), 1);
    EXPECT_EQ(note->GetGraceType(), 1);
    EXPECT_EQ(note->GetXAdjust(), 30);
    EXPECT_EQ(note->GetPlayTickOffset(), 5);
    EXPECT_EQ(note->GetPlayDurationTickOffset(), -7);
}

// A field that cannot be read is logged and skipped without throwing, so the note keeps its old
// value there and the length offset, given after the bad fields, still arrives.
TEST_F(NoteEditing, UnreadableFieldsAreReportedAndTheRestStillApplied)
{
    auto note = AddNote(480, 30, 120);
    auto args = Untouched();
    args.patch = "Kazoo";
    args.xAdjust = "wide";
    args.playStartOffset = "soon";
    args.playLengthOffset = "9";
    // Must exist before the edit, whose messages it collects.
    LogCapture log;
    note->EditSelected(&args, {});
    EXPECT_TRUE(log.Contains("unable to find patch Kazoo in patch list"));
    EXPECT_TRUE(log.Contains("unable to convert wide to double."));
    EXPECT_TRUE(log.Contains("unable to convert soon to Tick."));
    EXPECT_EQ(note->GetPatch(), Note::kNoPatch);
    EXPECT_EQ(note->GetPlayDurationTickOffset(), 9);
}

TEST_F(NoteEditing, BeamedNotesKeepTheirGraceTypeAndDetachingEndsABeamOfOne)
{
    auto beamed = AddNote(480, 30, 120);
    auto partner = AddNote(600, 30, 120);
    auto free = AddNote(960, 30, 120);
    AddBeam({beamed, partner});
    auto args = Untouched();
    args.isGraceNote = true;
    // Both notes get the same record, and only the beam makes the difference: the beamed note
    // keeps grace type 0 while the free one takes 1.
    beamed->EditSelected(&args, {});
    free->EditSelected(&args, {});
    EXPECT_EQ(beamed->GetGraceType(), 0);
    EXPECT_EQ(free->GetGraceType(), 1);

    // Detaching one of two notes leaves a beam with a single note, so the beam goes altogether,
    // from the partner and from the song's extras.
    args.detachBeam = true;
    beamed->EditSelected(&args, {});
    EXPECT_FALSE(beamed->GetBeam());
    EXPECT_FALSE(partner->GetBeam());
    EXPECT_TRUE(song->GetExtrasList().empty());
}

TEST_F(NoteEditing, EditNoteAppliesEveryFieldOfTheDialog)
{
    auto note = AddNote(0, 30, 120);
    auto args = PlainQuaver();
    // Bar 2, beat 1 and 10 ticks is 960 + 10 = 970.
    args.beatValue = "2:1:10";
    args.velocity = 70;
    args.octave = 4;
    args.letter = "F";
    args.accidentIndex = 1;
    args.channel = "16";
    args.isStemDown = true;
    args.isTailHidden = true;
    args.afterTouch = "0:40, 1E:50";
    // A signed text is a change here too: 120 + 120 = 240.
    args.duration = "+120";
    note->EditNote(args, {DoubleDotted::Yes});
    EXPECT_EQ(note->GetTick(), 970);
    EXPECT_EQ(note->GetVelocity(), 70);
    // F lies three scale steps above C's 35. The sharp from the accidental index does not count
    // towards the pitch.
    EXPECT_EQ(note->GetPitch(), 38);
    EXPECT_EQ(note->GetAccidental(), SharpOrFlat::Sharp);
    // A channel past the last is kept within the channels.
    EXPECT_EQ(note->GetChannel(), 15);
    EXPECT_EQ(note->GetOrientation(), 0);
    EXPECT_TRUE(note->IsTailHidden());
    EXPECT_EQ(note->GetAfterTouches().size(), 2u);
    EXPECT_EQ(note->GetDuration(), 240);
}

TEST_F(NoteEditing, EditNoteToACrotchetTakesTheNoteOffItsBeam)
{
    auto first = AddNote(0, 30, 120);
    auto second = AddNote(120, 30, 120);
    auto beam = AddBeam({first, second});
    auto args = PlainQuaver();
    // A crotchet cannot be beamed, so the first note leaves; the second would then be alone, and
    // the beam is removed from the song.
    args.duration = "240";
    first->EditNote(args, {DoubleDotted::Yes});
    EXPECT_EQ(first->GetBeam(), nullptr);
    EXPECT_EQ(second->GetBeam(), nullptr);
    EXPECT_FALSE(song->IsInSong(beam));
}

TEST_F(NoteEditing, EditNoteOnALockedTrackLeavesTailAndAfterTouch)
{
    auto track = AddTrack("Locked");
    auto note = AddNote(0, 30, 120);
    // The note joins the track while that is still editable, and only then is the track locked.
    note->SetTrack(track);
    track->SetEditable(false);
    auto args = PlainQuaver();
    args.isTailHidden = true;
    args.afterTouch = "0:40";
    note->EditNote(args, {DoubleDotted::Yes});
    EXPECT_FALSE(note->IsTailHidden());
    EXPECT_TRUE(note->GetAfterTouches().empty());
}

TEST_F(NoteEditing, ThePitchTextsOfEditSelectedSetThePitchUnlessMultiple)
{
    auto note = AddNote(0, 30, 120);
    auto args = Untouched();
    // The untouched record leaves the pitch alone, so 30 must survive this first call.
    note->ApplyEditText(args);
    EXPECT_EQ(note->GetPitch(), 30);
    args.octave = "4";
    args.pitch = "E";
    args.accidentIndex = 5;
    note->ApplyEditText(args);
    // E is two steps above C's 35, and the double flat changes only the accidental.
    EXPECT_EQ(note->GetPitch(), 37);
    EXPECT_EQ(note->GetAccidental(), SharpOrFlat::DoubleFlat);
}

} // namespace
} // namespace qs::test
