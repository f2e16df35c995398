/*
 * Joins notes with ties, slurs, tuplets and beams and checks what the notes, the song and its
 * listeners see afterwards. An attempt that meets a rule reports a code through the answer object
 * passed to it, and the fixture gathers these codes in asked; some codes end the attempt whatever
 * the answer, while others let a yes go on. A finished join files its connector in the song's
 * extras list and links it from the notes. Later tests turn to refresh announcements, clearing
 * beams and selecting tied groups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "common/playerstatus.h"
#include "qscore/base/bulkclearinprogress.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/beamwarning.h"
#include "qscore/objects/tiewarning.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/songfixture.h"
#include "testsupport/songkitkinds.h"
#include "testsupport/warningrecorder.h"

namespace qs::test {
namespace {

class Connecting : public SongFixture, public WarningRecorder {
protected:
    std::shared_ptr<Note> Quaver(Tick tick, NotePitch pitch = 30) { return Placed(tick, pitch, 120); }
    std::shared_ptr<Note> Placed(Tick tick, NotePitch pitch, Tick duration)
    {
        return AddNote({.tick = tick, .pitch = pitch, .duration = duration, .stave = stave, .track = track});
    }

    // Ties, slurs, tuplets and beams are all filed in the extras list, so its size shows whether a
    // join left something behind or a merge removed something.
    std::size_t Connectors() const { return song->GetExtrasList().size(); }

    // Base classes are constructed before these initialisers run, which is why they can call the
    // fixture's helpers.
    std::shared_ptr<Track> track = AddTrack("Melody");
    std::shared_ptr<Stave> stave = AddStave("Upper", 1);
};

TEST_F(Connecting, TyingWhereTheFirstStopsSoundingAsksNothing)
{
    const auto first = Placed(0, 30, 240);
    const auto second = Placed(240, 30, 240);
    // The first note sounds from 0 to 240 and the second starts at 240 on the same pitch, so no
    // question arises. The answer is no, so a question would have stopped the tie.
    EXPECT_TRUE(first->AddTie(second, TieAnswer(false)));
    EXPECT_TRUE(asked.empty());
    const auto tie = std::dynamic_pointer_cast<Tie>(first->GetTieRight());
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(second->GetTieLeft(), tie);
    EXPECT_NE(tie->GetId(), 0);
    // Stems up: the curve goes below.
    EXPECT_EQ(tie->GetOrientation(), 0);
    EXPECT_EQ(tie->GetMidOffset(), 4);
}

TEST_F(Connecting, EachRuleOfTyingRefusesWithItsCodeAndChangesNothing)
{
    const auto first = Placed(0, 30, 240);
    const auto otherTrack = AddNote({.tick = 240, .pitch = 30, .stave = stave, .track = AddTrack("Bass")});
    const auto otherStave = AddNote({.tick = 240, .pitch = 30, .stave = AddStave("Lower", 2), .track = track});
    // The answer is yes throughout, yet these attempts fail: these codes are refusals, not
    // questions.
    EXPECT_FALSE(first->AddTie(otherTrack, TieAnswer(true)));
    EXPECT_FALSE(first->AddTie(otherStave, TieAnswer(true)));
    EXPECT_FALSE(first->AddTie(first, TieAnswer(true)));
    const auto second = Placed(240, 30, 240);
    ASSERT_TRUE(first->AddTie(second, TieAnswer(true)));
    EXPECT_FALSE(Placed(0, 30, 240)->AddTie(second, TieAnswer(true)));
    EXPECT_FALSE(first->AddTie(Placed(240, 30, 240), TieAnswer(true)));
    // In order of the calls: 2 for another track, 3 for another stave, 7 for a note tied to
    // itself, 0 for a second note that already has a tie on its left, and 1 for a first note that
    // already has one on its right.
    EXPECT_EQ(asked, (std::vector<int>{2, 3, 7, 0, 1}));
    EXPECT_EQ(Connectors(), 1U);
}

TEST_F(Connecting, QuestionsOfTyingGoOnOnlyWhenAnsweredYes)
{
    const auto first = Placed(0, 30, 240);
    EXPECT_FALSE(first->AddTie(Placed(240, 31, 240), TieAnswer(false)));
    EXPECT_EQ(first->GetTieRight(), nullptr);
    EXPECT_EQ(Connectors(), 0U);

    asked.clear();
    // Two things are asked, and both need a yes: 4 because the pitch goes from 30 to 31, and 6
    // because the first note ends at 240 while the other starts at 480.
    EXPECT_TRUE(first->AddTie(Placed(480, 31, 240), TieAnswer(true)));
    EXPECT_EQ(asked, (std::vector<int>{4, 6}));
}

TEST_F(Connecting, ATupletNoteIsTiedWhereItsPlayedLengthEnds)
{
    const auto first = Placed(0, 30, 240);
    first->SetTripletFlag(1);
    // A tuplet note plays two thirds of its length, 240 * 2 / 3 = 160, so a note at 160 follows
    // without a gap.
    EXPECT_TRUE(first->AddTie(Placed(160, 30, 240), TieAnswer(false)));
    const auto second = Placed(0, 32, 240);
    second->SetTripletFlag(1);
    // Here the written length would end at 240, but the played one ends at 160, so the gap is
    // asked about and the no leaves the notes untied.
    EXPECT_FALSE(second->AddTie(Placed(240, 32, 240), TieAnswer(false)));
    EXPECT_EQ(asked, (std::vector<int>{6}));
}

TEST_F(Connecting, NothingIsJoinedWhileThePlayerPlaysOrAnEndsTrackIsLocked)
{
    const auto first = Placed(0, 30, 240);
    const auto second = Placed(240, 30, 240);
    notifier.Notify(PlayerStatus::Playing);
    EXPECT_FALSE(first->AddSlur(second, TieAnswer(true)));
    // The player must be stopped again before the track is locked, or the refusals below would not
    // show that the lock alone is enough.
    notifier.Notify(PlayerStatus::Stopped);

    track->SetEditable(false);
    EXPECT_FALSE(first->AddTie(second, TieAnswer(true)));
    EXPECT_FALSE(first->AddSlur(second, TieAnswer(true)));
    EXPECT_FALSE(first->AddTuplet(second, 3, true, TieAnswer(true)));
    EXPECT_FALSE(Quaver(480)->AddBeam(Quaver(600), true, BeamAnswer()));
    // These refusals come without a code, unlike those for a wrong pair of notes.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Connectors(), 0U);
    EXPECT_EQ(first->GetTieRight(), nullptr);
}

TEST_F(Connecting, ASlurAndATupletAreMadeWithTheirOwnShapes)
{
    const auto first = Placed(0, 30, 120);
    const auto last = Placed(480, 36, 120);
    ASSERT_TRUE(first->AddSlur(last, TieAnswer(false)));
    const auto slur = std::dynamic_pointer_cast<Slur>(first->GetSlurRight());
    ASSERT_NE(slur, nullptr);
    EXPECT_EQ(last->GetSlurLeft(), slur);
    EXPECT_EQ(slur->GetStartGap(), 15);
    EXPECT_EQ(slur->GetMidOffset(), 20);

    ASSERT_TRUE(first->AddTuplet(last, 5, false, TieAnswer(false)));
    const auto tuplet = std::dynamic_pointer_cast<Triplet>(first->GetTripletRight());
    ASSERT_NE(tuplet, nullptr);
    EXPECT_EQ(tuplet->GetNumberToShow(), 5);
    EXPECT_FALSE(tuplet->IsVisible());
    EXPECT_EQ(tuplet->GetOrientation(), first->GetOrientation());
    EXPECT_EQ(first->GetTripletFlag(), 1);
    EXPECT_EQ(last->GetTripletFlag(), 1);

    // The same bracket over one more pair is filed once.
    const auto after = Placed(960, 30, 120);
    // This overload takes an existing tuplet instead of a number, so the bracket is extended to
    // the new note. The count stays at 2: the slur and the one tuplet.
    ASSERT_TRUE(last->AddTuplet(after, tuplet, TieAnswer(false)));
    EXPECT_EQ(after->GetTripletLeft(), tuplet);
    EXPECT_EQ(Connectors(), 2U);
}

TEST_F(Connecting, BeamingRefusesWhatHasNoTailOrMixesGraceNotes)
{
    EXPECT_FALSE(Placed(0, 30, 240)->AddBeam(Quaver(240), true, BeamAnswer()));
    const auto grace = Quaver(600);
    grace->SetGraceType(1);
    EXPECT_FALSE(Quaver(480)->AddBeam(grace, true, BeamAnswer()));
    const auto lone = Quaver(720);
    EXPECT_FALSE(lone->AddBeam(lone, true, BeamAnswer()));
    // A crotchet of 240 ticks has no tail and gives 4, a grace note with an ordinary one gives 5,
    // and a note beamed to itself gives 3.
    EXPECT_EQ(asked, (std::vector<int>{4, 5, 3}));

    // Crotchets standing as one chord are beamed.
    const auto root = Placed(960, 30, 240);
    EXPECT_TRUE(root->AddBeam(Placed(960, 34, 240), true, BeamAnswer()));
    EXPECT_NE(root->GetBeam(), nullptr);
}

TEST_F(Connecting, BeamingNotesOfTwoBeamsLeavesOneBeam)
{
    const auto a = Quaver(0);
    const auto b = Quaver(120);
    const auto c = Quaver(240);
    const auto d = Quaver(360);
    ASSERT_TRUE(a->AddBeam(b, true, BeamAnswer()));
    ASSERT_TRUE(c->AddBeam(d, true, BeamAnswer()));
    EXPECT_EQ(Connectors(), 2U);
    // Joining the end of one beam to the start of the other brings all four notes under one beam,
    // and the extras list drops from two connectors to one.
    ASSERT_TRUE(b->AddBeam(c, true, BeamAnswer()));
    const auto beam = std::dynamic_pointer_cast<Beam>(a->GetBeam());
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->GetNotes().size(), 4U);
    EXPECT_EQ(d->GetBeam(), beam);
    EXPECT_EQ(Connectors(), 1U);
    // Both notes already share the beam, which is refused with code 0. As that is the sole code
    // recorded, the merge itself asked nothing.
    EXPECT_FALSE(a->AddBeam(d, true, BeamAnswer()));
    EXPECT_EQ(asked, (std::vector<int>{0}));
}

TEST_F(Connecting, ANewBeamWithoutRefreshIsFiledButAnnouncesNoRefresh)
{
    const auto a = Quaver(0);
    const auto b = Quaver(120);
    // Filing the two quavers is not what is under test, so its announcements are dropped first.
    announced.clear();
    ASSERT_TRUE(a->AddBeam(b, false, BeamAnswer()));
    EXPECT_EQ(Connectors(), 1U);
    // The beam's filing and the two links are announced; nothing is redrawn as beamed yet.
    const auto beam = a->GetBeam();
    for (const auto& [action, object] : announced) {
        EXPECT_FALSE(action == ActionType::Refresh && object == dynamic_cast<const IPersistable*>(beam.get()));
    }
}

TEST_F(Connecting, ClearingAnAbsentBeamRefreshesOnceAndRecordsNothing)
{
    const auto note = Quaver(0);
    song->StartNewOperation("Clear", 1);
    // The count is read after the operation has been opened, so what opening it may add is left
    // out and an undo copy made by ClearBeam would show.
    const int before = UndoCount();
    announced.clear();
    note->ClearBeam();
    EXPECT_EQ(announced.size(), 1U);
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(Connecting, ClearingABeamDuringALargeClearLeavesTheRedrawToTheClear)
{
    const auto a = Quaver(0);
    const auto b = Quaver(120);
    ASSERT_TRUE(a->AddBeam(b, true, BeamAnswer()));
    const auto refreshesOf = [&](const std::shared_ptr<Note>& note) {
        return std::ranges::count_if(announced, [&](const auto& entry) {
            return entry.first == ActionType::Refresh && entry.second == dynamic_cast<const IPersistable*>(note.get());
        });
    };
    announced.clear();
    BulkClearInProgress = true;
    a->ClearBeam();
    // The flag outlives the call, so it has to be reset before b is cleared, which must run as an
    // ordinary edit.
    BulkClearInProgress = false;
    EXPECT_EQ(a->GetBeam(), nullptr);
    // Only the link's own change is announced; the clear rebuilds the page once.
    EXPECT_EQ(refreshesOf(a), 1);
    b->ClearBeam();
    // Without the flag there is a second refresh, the redraw that was held back for a.
    EXPECT_EQ(refreshesOf(b), 2);
}

TEST_F(Connecting, AGroupIsWhollySelectedOnlyWithEveryTiedNoteAndTie)
{
    const auto a = Placed(0, 30, 240);
    const auto b = Placed(240, 30, 240);
    const auto c = Placed(480, 30, 240);
    ASSERT_TRUE(a->AddTie(b, TieAnswer(false)));
    ASSERT_TRUE(b->AddTie(c, TieAnswer(false)));
    auto& selection = song->GetSelectList();
    selection.AddObject(a);
    selection.AddObject(c);
    // The question is put to the middle note, so the group has to be followed along the ties in
    // both directions. The note asked is itself still unselected here.
    EXPECT_FALSE(b->CheckIfAllNotesSelected(false));
    selection.AddObject(b);
    EXPECT_TRUE(b->CheckIfAllNotesSelected(false));
    // With true the ties count as well, and neither of the two is selected yet.
    EXPECT_FALSE(b->CheckIfAllNotesSelected(true));
    selection.AddObject(std::dynamic_pointer_cast<ISelectable>(a->GetTieRight()));
    selection.AddObject(std::dynamic_pointer_cast<ISelectable>(b->GetTieRight()));
    EXPECT_TRUE(b->CheckIfAllNotesSelected(true));
}

} // namespace
} // namespace qs::test
