/*
 * Checks how a beam orders its notes, works out the pitches of its two ends and lets notes go. The
 * tests link notes to a beam by hand, then call the beam directly or change a note and look at
 * what the beam did in response. Orientation 1 puts the beam above the notes and 0 below. Most
 * expected ends are an outer note's pitch plus or minus an extension, for example 30 + 8 = 38,
 * changed by the limits on slope and range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

class BeamTest : public ::testing::Test, public test::SongKit {
protected:
    // The default of 120 is below the 240 at which a note leaves its beam, so these notes can stay
    // beamed.
    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch, Tick duration = 120)
    {
        return SongKit::AddNote({.tick = tick, .pitch = pitch, .duration = duration});
    }

    std::shared_ptr<Beam> MakeBeam(int orientation, const std::vector<std::shared_ptr<Note>>& notes)
    {
        // On no track, whatever the notes' tracks.
        auto beam = Add<Beam>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, 0, 0, orientation);
        // Links both ways, the note to its beam and the beam to its note. Neither call is relied
        // on to do the other's part, and Disconnect later clears just the notes' side.
        for (const auto& note : notes) {
            note->SetBeam(beam);
            beam->AddNote(note);
        }
        return beam;
    }

    static std::vector<std::pair<Tick, NotePitch>> Order(const Beam& beam)
    {
        std::vector<std::pair<Tick, NotePitch>> order;
        for (const auto& note : beam.GetNotes()) order.emplace_back(note->GetTick(), note->GetPitch());
        return order;
    }
};

TEST_F(BeamTest, NotesAreKeptInTickThenPitchOrder)
{
    // The notes are handed over out of order in both tick and pitch, so the sorted result must
    // come from the beam.
    auto beam = MakeBeam(1, {AddNote(480, 30), AddNote(0, 34), AddNote(0, 31)});
    EXPECT_EQ(Order(*beam), (std::vector<std::pair<Tick, NotePitch>>{{0, 31}, {0, 34}, {480, 30}}));
}

TEST_F(BeamTest, ASingleChordGetsLevelEndsBeyondItsOuterNote)
{
    struct Case {
        int orientation;
        NotePitch outer;
        Tick duration;
        int end;
    };
    // Above the chord the end lies 7 past the outer note at duration 240 and 9 at 30: 30 + 7 = 37,
    // 30 + 9 = 39. Below it lies 8 and 10 past: 20 - 8 = 12, 20 - 10 = 10.
    const Case cases[] = {{1, 30, 240, 37}, {1, 30, 30, 39}, {0, 20, 240, 12}, {0, 20, 30, 10}};
    for (const auto& c : cases) {
        // Puts the second note 4 steps away from the beam, so an end measured from the wrong note
        // misses by 4.
        const NotePitch inner = c.orientation == 1 ? c.outer - 4 : c.outer + 4;
        auto beam = MakeBeam(c.orientation, {AddNote(0, inner, c.duration), AddNote(0, c.outer, c.duration)});
        beam->AutoBeam();
        EXPECT_EQ(beam->GetLeftPitch(), c.end) << c.orientation << " " << c.duration;
        EXPECT_EQ(beam->GetRightPitch(), c.end) << c.orientation << " " << c.duration;
    }
}

TEST_F(BeamTest, ASteepBeamIsCutToTwoStepsAndAGentleOneKeepsItsSlope)
{
    auto steep = MakeBeam(1, {AddNote(0, 30), AddNote(480, 36)});
    steep->AutoBeam();
    // The notes rise by 6, but the beam may rise by 2. The high end keeps its full extension, 36 +
    // 8 = 44, and the low end is lifted to 42; lowering the high end instead would bring the beam
    // too near its note.
    EXPECT_EQ(steep->GetLeftPitch(), 42);
    EXPECT_EQ(steep->GetRightPitch(), 44);

    auto gentle = MakeBeam(1, {AddNote(960, 30), AddNote(1440, 32)});
    gentle->AutoBeam();
    EXPECT_EQ(gentle->GetLeftPitch(), 38);
    EXPECT_EQ(gentle->GetRightPitch(), 40);
}

// Below the notes, the line from the first chord to the last is taken at
// whole steps: the note a half step under it at tick 50 (rounded to a whole
// one) counts before the one 1.4 steps under it at tick 140, and the beam
// is set from it: 20 - 8 - trunc(0.5) = 12, then 12 + 5 cut to 14.
TEST_F(BeamTest, BelowTheNotesTheSlopeIsMeasuredInWholeSteps)
{
    auto beam = MakeBeam(0, {AddNote(0, 20), AddNote(50, 20), AddNote(140, 20), AddNote(500, 25)});
    beam->AutoBeam();
    EXPECT_EQ(beam->GetLeftPitch(), 12);
    EXPECT_EQ(beam->GetRightPitch(), 14);
}

// Both sides are weighed from the same notes before the beam is moved: the
// ends worked out for a side are those the beam takes when set there, and
// working them out leaves the beam as it was.
TEST_F(BeamTest, AutoEndsForASideAreWhatSettingThatSideGivesAndChangeNothing)
{
    struct Case {
        const char* name;
        std::vector<std::pair<Tick, NotePitch>> notes;
    };
    // The last case stands so near 127, the highest end pitch, that 125 + 8 = 133 would pass it.
    // The ends worked out in advance must then agree with the clamped ones.
    const Case cases[] = {{"gentle", {{0, 30}, {120, 32}}},
                          {"steep", {{0, 30}, {120, 36}, {240, 33}}},
                          {"chord", {{0, 26}, {0, 30}}},
                          {"at the top of the range", {{0, 124}, {120, 125}}}};
    for (const auto& c : cases) {
        for (const int side : {0, 1}) {
            std::vector<std::shared_ptr<Note>> notes;
            for (const auto& [tick, pitch] : c.notes) notes.push_back(AddNote(tick, pitch));
            auto beam = MakeBeam(side, notes);
            // Arbitrary ends that serve as a mark: if AutoEnds stored its result in the beam, 50
            // and 60 would be gone.
            beam->SetLeftPitch(50);
            beam->SetRightPitch(60);
            const int other = 1 - side;
            const auto ends = beam->AutoEnds(other);
            EXPECT_EQ(std::pair(beam->GetLeftPitch(), beam->GetRightPitch()), std::pair(50, 60)) << c.name;
            EXPECT_EQ(beam->GetOrientation(), side) << c.name;
            // Setting the side also sets the ends, with no AutoBeam call needed.
            beam->SetOrientation(other);
            EXPECT_EQ(ends, std::pair(beam->GetLeftPitch(), beam->GetRightPitch())) << c.name << " side " << other;
        }
    }
}

TEST_F(BeamTest, ReapplyingTheSideTurnsStrayStemsAndRedrawsTheEnds)
{
    auto a = AddNote(0, 30);
    auto b = AddNote(120, 30);
    auto beam = MakeBeam(1, {a, b});
    a->SetOrientation(1);
    // This stem points against the beam, and the end pitch of 50 set below is wrong too. Applying
    // the side the beam already has must repair both, so equal sides may not be treated as nothing
    // to do.
    b->SetOrientation(0);
    beam->SetLeftPitch(50);
    beam->ReapplyOrientation();
    EXPECT_EQ(beam->GetOrientation(), 1);
    EXPECT_EQ(std::pair(beam->GetLeftPitch(), beam->GetRightPitch()), std::pair(38, 38));
    EXPECT_EQ(a->GetOrientation(), 1);
    EXPECT_EQ(b->GetOrientation(), 1);
}

TEST_F(BeamTest, AGraceNoteFirstHalvesTheExtension)
{
    auto first = AddNote(0, 30);
    first->SetGraceType(1);
    auto beam = MakeBeam(1, {first, AddNote(120, 30)});
    beam->AutoBeam();
    // The extension drops from 8 to 4, hence 30 + 4 = 34.
    EXPECT_EQ(beam->GetLeftPitch(), 34);
}

TEST_F(BeamTest, EndPitchesAreClampedAndAnUnchangedValueIsNoChange)
{
    auto beam = MakeBeam(1, {});
    // Starts from 20, so that -5 clamped to 0 is a real change and the setter returns true.
    beam->SetLeftPitch(20);
    EXPECT_TRUE(beam->SetLeftPitch(-5));
    EXPECT_EQ(beam->GetLeftPitch(), 0);
    EXPECT_TRUE(beam->SetRightPitch(200));
    EXPECT_EQ(beam->GetRightPitch(), 127);
    // The result tells whether the stored pitch changed, and 127 is already there from the clamped
    // 200.
    EXPECT_FALSE(beam->SetRightPitch(127));
}

TEST_F(BeamTest, DisconnectClearsTheNotesLinksButKeepsTheList)
{
    auto a = AddNote(0, 30);
    auto b = AddNote(120, 30);
    auto beam = MakeBeam(1, {a, b});
    beam->Disconnect();
    EXPECT_FALSE(a->GetBeam());
    EXPECT_FALSE(b->GetBeam());
    EXPECT_EQ(beam->GetNotes().size(), 2u);
}

TEST_F(BeamTest, JsonListsNoteIdsWithZeroForAVanishedNote)
{
    auto kept = AddNote(0, 30);
    auto beam = MakeBeam(1, {kept});
    {
        // This scope holds the note's last owner. The beam keeps a weak link, so once the block
        // ends the note is gone while its place in the list remains.
        auto gone = MakeNote({.tick = 120, .duration = 120});
        gone->SetId(99);
        beam->AddNote(gone);
    }
    const auto json = JsonProperties::Of(*beam);
    EXPECT_EQ(json.at("notes"), std::to_string(kept->GetId()) + ",0");
    EXPECT_EQ(json.at("orientation"), "Up");
    // 99 was the vanished note's id, so the key must have been stored while that note was alive.
    EXPECT_EQ(beam->GetKey(), 99u);
}

TEST_F(BeamTest, ResortNoteFilesAMovedNoteAgain)
{
    auto a = AddNote(0, 30);
    auto b = AddNote(120, 30);
    auto beam = MakeBeam(1, {a, b});
    // The test never calls the beam: moving the note from 0 past b's 120 has to make the beam sort
    // it again.
    a->SetBeatAndFixTiesAndBeams(240);
    EXPECT_EQ(beam->GetNotes().front(), b);
}

TEST_F(BeamTest, DetachObjectKeepsTheNotesOfOneTrackAndReportsAShortBeam)
{
    auto piano = MakeTrack({.name = "Piano"});
    auto organ = MakeTrack({.name = "Organ"});
    std::vector<std::shared_ptr<Note>> notes{AddNote(0, 30), AddNote(120, 30), AddNote(240, 30)};
    notes[0]->SetTrack(piano);
    notes[1]->SetTrack(piano);
    notes[2]->SetTrack(organ);
    auto beam = MakeBeam(1, notes);
    // The track of the given note decides who stays. Both Piano notes remain, and the Organ note
    // is dropped and its link cleared.
    EXPECT_EQ(beam->DetachObject(notes[0], 0), 0);
    EXPECT_EQ(beam->GetNotes().size(), 2u);
    EXPECT_FALSE(notes[2]->GetBeam());
    // No Piano note matches the Organ track, so the list empties and the result is no longer 0.
    EXPECT_EQ(beam->DetachObject(notes[2], 0), 8);
    EXPECT_TRUE(beam->GetNotes().empty());
}

TEST_F(BeamTest, ANoteThatBecomesACrotchetLeavesItsBeamAndALoneNoteEndsTheBeam)
{
    auto a = AddNote(0, 30);
    auto b = AddNote(120, 30);
    auto beam = MakeBeam(1, {a, b});
    // At 240 the note can no longer be beamed. That leaves a alone, so the beam also lets a go and
    // is taken out of the song.
    b->SetDuration(240, DoubleDotted::No);
    EXPECT_FALSE(b->GetBeam());
    EXPECT_FALSE(a->GetBeam());
    EXPECT_FALSE(song->IsInSong(beam));
}

// A bulk edit of a wholly selected beam leaves its repair to the edit's end,
// as the edit mode stands when the note goes; any other edit repairs it at once.
TEST_F(BeamTest, ASelectedBeamLosingANoteWaitsForTheEndOfABulkEditOnly)
{
    for (const EditMode mode : {EditMode::Null, EditMode::Selected}) {
        const std::vector notes{AddNote(0, 30), AddNote(240, 30), AddNote(480, 36)};
        auto beam = MakeBeam(1, notes);
        beam->AutoBeam();
        const std::pair before{beam->GetLeftPitch(), beam->GetRightPitch()};
        // The beam is wholly selected in both rounds, so the edit mode is the one thing that
        // differs.
        for (const auto& note : notes) song->GetSelectList().AddObject(note);
        context.EditSettings().SetEditMode(mode);
        beam->RemoveNote(notes[2]);
        // Put back before the ends are read, so the outcome depends on the mode at the moment of
        // removal.
        context.EditSettings().SetEditMode(EditMode::Null);
        const std::pair after{beam->GetLeftPitch(), beam->GetRightPitch()};
        // Without the 36, two notes at 30 are left and both ends come to 30 + 8.
        const std::pair repaired{38, 38};
        EXPECT_EQ(after, mode == EditMode::Selected ? before : repaired) << static_cast<int>(mode);
        // Empties the selection so that the next round does not start with this round's notes.
        song->GetSelectList().Clear();
    }
}

} // namespace
} // namespace qs
