/*
 * Exercises the commands that join selected notes by ties, slurs, beams and tuplets. A test places
 * notes, selects some of them, runs one command on the song and then reads the links from the
 * notes themselves. Ties, slurs and beams open their own undo step, while a tuplet is recorded in
 * the step its caller opened. Questions raised on the way are collected by number in a list the
 * tests compare, so a test shows both what was joined and what was asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/markings/beam.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/beamwarning.h"
#include "qscore/objects/tiewarning.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/songfixture.h"
#include "testsupport/songkitkinds.h"
#include "testsupport/warningrecorder.h"

namespace qs::test {
namespace {

// Adds one track and one stave to the fixture's song for the placed notes to share. Their
// initialisers file them in the song, which works because the base class has been built by then.
class SongConnections : public SongFixture, public WarningRecorder {
protected:
    std::shared_ptr<Note> Placed(Tick tick, NotePitch pitch = 30, Tick duration = 120)
    {
        return AddNote({.tick = tick, .pitch = pitch, .duration = duration, .stave = stave, .track = track});
    }
    void Select(const std::vector<std::shared_ptr<ISelectable>>& objects)
    {
        for (const auto& object : objects) song->GetSelectList().AddObject(object);
    }
    // Builds the pattern for a tuplet: shown notes in the time of normal ones, so 3 and 2 make a
    // triplet. Its ends are left empty, since the notes to join come from the selection passed
    // along with it.
    std::shared_ptr<Triplet> Prototype(int shown, int normal)
    {
        auto prototype = Make<Triplet>(track, stave, std::weak_ptr<ITieable>{}, std::weak_ptr<ITieable>{},
                                       SharpOrFlat::None, MusicObjectFlags{}, 1, 15, 15, 20, shown);
        prototype->SetSpan(normal);
        return prototype;
    }
    std::string LastCaption() const { return undoManager.GetUndo().GetUndoCaption(); }

    std::shared_ptr<Track> track = AddTrack("Melody");
    std::shared_ptr<Stave> stave = AddStave("Upper", 1);
};

TEST_F(SongConnections, TyingTriesEachNoteAgainstTheLastOneTied)
{
    const auto a = Placed(0, 30, 240);
    const auto b = Placed(240, 31, 240);
    // The first note ends at 0 + 240 = 240, where both others start. The second has pitch 31
    // against 30 and stays untied, so the third is tried against the first and not against its
    // neighbour in the selection.
    const auto c = Placed(240, 30, 240);
    Select({a, b, c});
    song->TieSelectedNotes(1, TieAnswer(false));
    EXPECT_EQ(asked, (std::vector<int>{4}));
    EXPECT_EQ(a->GetTieRight(), c->GetTieLeft());
    EXPECT_EQ(b->GetTieLeft(), nullptr);
    // Inverted: the tie is flipped to above the stems-up notes.
    EXPECT_EQ(a->GetTieRight() ? dynamic_cast<MusicObjectImpl&>(*a->GetTieRight()).GetOrientation() : -1, 1);
    EXPECT_TRUE(song->GetSelectList().IsEmpty());

    EXPECT_EQ(LastCaption(), "Tie Selected Notes");
    song->Undo();
    EXPECT_EQ(a->GetTieRight(), nullptr);
    EXPECT_TRUE(song->GetExtrasList().empty());
}

TEST_F(SongConnections, TyingWhatCannotBeTiedOpensTheStepAndClearsTheSelection)
{
    Select({MakeObject({.tick = 0}), MakeObject({.tick = 240})});
    song->TieSelectedNotes(0, TieAnswer(true));
    EXPECT_EQ(LastCaption(), "Tie Selected Notes");
    EXPECT_TRUE(song->GetSelectList().IsEmpty());
    EXPECT_TRUE(song->GetExtrasList().empty());
}

TEST_F(SongConnections, SlurringOneNoteIsRefusedAsJoiningItselfAndClearsTheSelection)
{
    const auto a = Placed(0);
    Select({a});
    song->SlurSelectedNotes(0, TieAnswer(true));
    EXPECT_EQ(asked, (std::vector<int>{7}));
    EXPECT_TRUE(song->GetSelectList().IsEmpty());

    const auto b = Placed(480);
    // Selected in reverse, yet the slur still runs from the note at tick 0 to the one at tick 480.
    Select({b, a});
    song->SlurSelectedNotes(0, TieAnswer(true));
    EXPECT_EQ(a->GetSlurRight(), b->GetSlurLeft());
    EXPECT_EQ(LastCaption(), "Slur Selected Notes");
}

TEST_F(SongConnections, BeamingJoinsTheSelectedNotesToTheFirstBeamable)
{
    const auto rest = MakeObject({.tick = 0});
    const auto a = Placed(120);
    const auto b = Placed(240);
    const auto c = Placed(360);
    Select({rest, a, b, c});
    song->BeamSelectedNotes(1, [](BeamWarning) { return true; });
    const auto beam = std::dynamic_pointer_cast<Beam>(a->GetBeam());
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->GetNotes().size(), 3U);
    // Passing 1 gives the beam orientation 0, whereas the tie made with 1 above has orientation 1,
    // so the argument is not simply copied into the mark.
    EXPECT_EQ(beam->GetOrientation(), 0);
    EXPECT_EQ(rest->GetBeam(), nullptr);
    EXPECT_EQ(LastCaption(), "Beam Selected Notes");
    song->Undo();
    EXPECT_EQ(a->GetBeam(), nullptr);
    EXPECT_TRUE(song->GetExtrasList().empty());
}

// One tuplet and the timing it should give; ticks count from the start of the case. The offset is
// the scaled length less the written one: 120 * 2 / 3 - 120 = -40, and 60 * 4 / 5 - 60 = -12. The
// ticks are multiples of the scaled length, 80 or 48.
struct TupletCase {
    int shown;
    int normal;
    Tick length;
    std::vector<Tick> ticks;
    int offset;
};

TEST_F(SongConnections, ATupletBetweenTwoEndsTimesEveryNoteBetweenThemOnce)
{
    const std::vector<TupletCase> cases{
        {3, 2, 120, {0, 80, 160}, -40},
        {5, 4, 60, {0, 48, 96, 144, 192}, -12},
    };
    Tick start = 0;
    for (const auto& [shown, normal, length, expected, offset] : cases) {
        std::vector<std::shared_ptr<Note>> notes;
        for (std::size_t i = 0; i < expected.size(); ++i) notes.push_back(Placed(start + Tick(i) * length, 30, length));
        // Leaves just this case's two ends selected; the notes between them must be found by the
        // song itself.
        song->DeselectAll();
        Select({notes.front(), notes.back()});
        song->StartNewOperation("Add Triplet", 1);
        ASSERT_TRUE(song->TupletiseSelected(0, Prototype(shown, normal), song->GetSelectList(), 0, TieAnswer(true)));
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i]->GetTick(), start + expected[i]) << shown << " note " << i;
            EXPECT_EQ(notes[i]->GetPlayDurationTickOffset(), offset) << shown << " note " << i;
            EXPECT_EQ(notes[i]->GetTripletFlag(), 1);
        }
        const auto tuplet = std::dynamic_pointer_cast<Triplet>(notes.front()->GetTripletRight());
        ASSERT_NE(tuplet, nullptr);
        EXPECT_EQ(tuplet->GetNumberToShow(), shown);
        EXPECT_EQ(notes.back()->GetTripletLeft(), tuplet);

        // Taking the bracket away gives the notes their ordinary timing back.
        song->DetachFromList(tuplet, ShouldDelete::Yes);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i]->GetTick(), start + Tick(i) * length) << shown << " note " << i;
            EXPECT_EQ(notes[i]->GetPlayDurationTickOffset(), 0);
            EXPECT_EQ(notes[i]->GetTripletFlag(), 0);
        }
        // Moves the next case well past this one, whose notes would otherwise lie among its own.
        start += 1920;
    }
}

TEST_F(SongConnections, MakingATupletIsUndoneWithTheStepItsCallerOpened)
{
    const std::vector notes{Placed(0), Placed(120), Placed(240)};
    Select({notes.front(), notes.back()});
    song->StartNewOperation("Add Triplet", 1);
    // The step has to be open before this call, as the Undo below must take back the bracket and
    // the new timing together while the notes stay.
    ASSERT_TRUE(song->TupletiseSelected(0, Prototype(3, 2), song->GetSelectList(), 1, TieAnswer(true)));
    EXPECT_EQ(dynamic_cast<MusicObjectImpl&>(*notes.front()->GetTripletRight()).GetOrientation(), 0);
    song->Undo();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i]->GetTick(), Tick(i) * 120);
        EXPECT_EQ(notes[i]->GetPlayDurationTickOffset(), 0);
        EXPECT_EQ(notes[i]->GetTripletFlag(), 0);
    }
    EXPECT_EQ(notes.front()->GetTripletRight(), nullptr);
    EXPECT_TRUE(song->GetExtrasList().empty());
}

// Notes without length keep no play offset to show they were timed already:
// the ends, listed twice, must still move once.
TEST_F(SongConnections, EachEndOfATupletIsTimedOnce)
{
    const std::vector notes{Placed(0, 30, 0), Placed(120, 30, 0), Placed(240, 30, 0)};
    Select({notes.front(), notes.back()});
    ASSERT_TRUE(song->TupletiseSelected(0, Prototype(3, 2), song->GetSelectList(), 0, TieAnswer(true)));
    // Scaled once, 240 * 2 / 3 gives 160; a second pass would bring it down to 106.
    EXPECT_EQ(notes.back()->GetTick(), 160);
    EXPECT_EQ(notes[1]->GetTick(), 80);
}

TEST_F(SongConnections, ARefusedTupletLeavesTheNotesAsTheyWere)
{
    const auto a = Placed(0);
    const auto b = Placed(120);
    const auto c = Placed(240);
    ASSERT_TRUE(a->AddTuplet(b, 2, true, TieAnswer(true)));
    Select({a, c});
    // The middle note already belongs to a tuplet with the first, so the call fails even though
    // its question is answered with yes, and the last note must not have been moved by then.
    EXPECT_FALSE(song->TupletiseSelected(0, Prototype(3, 2), song->GetSelectList(), 0, TieAnswer(true)));
    EXPECT_EQ(asked, (std::vector<int>{1}));
    EXPECT_EQ(b->GetTick(), 120);
    EXPECT_EQ(c->GetTick(), 240);
    EXPECT_EQ(c->GetPlayDurationTickOffset(), 0);
    EXPECT_EQ(c->GetTripletFlag(), 0);
}

TEST_F(SongConnections, RemovingATupletWithoutNotesBetweenItsEndsFindsNothing)
{
    const auto a = MakeObject({.tick = 0});
    const auto b = MakeObject({.tick = 240});
    // The two ends are plain objects with no tuplet and no note between them, so there is nothing
    // to remove and the result is false.
    EXPECT_FALSE(song->RemoveTuplet(a, b));
}

} // namespace
} // namespace qs::test
