#include <gtest/gtest.h>

#include "autolayoutfixture.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/itieable.h"
#include "testsupport/kitedits.h"

namespace {

using qs::NotePitch;
using qs::Tick;
using NoteRow = std::tuple<Tick, NotePitch, Tick>;
using Rows = std::vector<NoteRow>;

class AutoLayoutNotes : public qs::test::AutoLayoutFixture {
protected:
    static qs::dlg::AutoLayoutArgs Concatenate()
    {
        auto args = NoSteps();
        args.ConcatenateNotes = true;
        return args;
    }
    static qs::dlg::AutoLayoutArgs Split()
    {
        auto args = NoSteps();
        args.AutoSplit = true;
        return args;
    }
    int TieCount() const
    {
        int count = 0;
        for (const auto& [key, object] : song->GetExtrasList()) {
            const auto* owner = dynamic_cast<const qs::IPartOwner*>(object.get());
            count += owner != nullptr && owner->GetObjectType() == qs::ObjectType::Tie;
        }
        return count;
    }
};

// The absorbed note and the tie to it leave the song in the same step, so
// that the sound is neither played nor drawn twice.
TEST_F(AutoLayoutNotes, AChainOfTiedNotesBecomesOneNoteAndTheAbsorbedNotesAndTiesGo)
{
    const auto first = Selected(0, 30);
    const auto second = Selected(240, 30);
    const auto third = Selected(480, 30);
    ASSERT_TRUE(Tie(first, second));
    ASSERT_TRUE(Tie(second, third));
    ASSERT_TRUE(Run(Concatenate()).has_value());

    EXPECT_EQ(Notes(), (Rows{{0, 30, 720}}));
    EXPECT_EQ(qs::test::NoteView(first).GetTieRight(), nullptr);
    EXPECT_EQ(TieCount(), 0);
    EXPECT_EQ(song->GetSelectList().GetCount(), 1);

    song->Undo();
    EXPECT_EQ(Notes(), (Rows{{0, 30, 240}, {240, 30, 240}, {480, 30, 240}}));
    EXPECT_EQ(TieCount(), 2);
    const auto tie = qs::test::NoteView(first).GetTieRight();
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(CurveOf(tie)->GetTieTo(), qs::test::TieableOf(second));
}

TEST_F(AutoLayoutNotes, ATieOnwardFromTheAbsorbedNoteStartsAtTheNoteThatAbsorbedIt)
{
    const auto first = Selected(0, 30);
    const auto second = Selected(240, 30);
    const auto third = Selected(480, 31);
    ASSERT_TRUE(Tie(first, second));
    ASSERT_TRUE(Tie(second, third));
    ASSERT_TRUE(Run(Concatenate()).has_value());

    EXPECT_EQ(Notes(), (Rows{{0, 30, 480}, {480, 31, 240}}));
    const auto onwardTie = qs::test::NoteView(first).GetTieRight();
    ASSERT_NE(onwardTie, nullptr);
    const qs::ITieView* onward = CurveOf(onwardTie);
    ASSERT_NE(onward, nullptr);
    EXPECT_EQ(onward->GetTieFrom(), qs::test::TieableOf(first));
    EXPECT_EQ(onward->GetTieTo(), qs::test::TieableOf(third));
    EXPECT_EQ(qs::test::TieableOf(third)->GetTieLeft(), onwardTie);
    EXPECT_EQ(TieCount(), 1);
}

struct JoinCase {
    const char* name;
    Tick nextTick;
    NotePitch nextPitch;
    int durationOffset;
    Rows expected;
};

class AutoLayoutJoin : public AutoLayoutNotes, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(AutoLayoutJoin, OnlyANoteStartingWhereThePlayedNoteEndsAtItsPitchIsJoined)
{
    const auto& c = GetParam();
    const auto first = Selected(0, 30);
    qs::test::EditNote(*first, {.playDurationTickOffset = c.durationOffset});
    const auto next = Selected(c.nextTick, c.nextPitch);
    ASSERT_TRUE(Tie(first, next));
    ASSERT_TRUE(Run(Concatenate()).has_value());
    EXPECT_EQ(Notes(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoLayoutJoin,
                         ::testing::Values(JoinCase{"Contiguous", 240, 30, 0, {{0, 30, 480}}},
                                           JoinCase{"OneTickLater", 241, 30, 0, {{0, 30, 240}, {241, 30, 240}}},
                                           JoinCase{"StepHigher", 240, 31, 0, {{0, 30, 240}, {240, 31, 240}}},
                                           JoinCase{"PlayedShorter", 200, 30, -40, {{0, 30, 440}}},
                                           JoinCase{
                                               "PlayedShorterNotMet", 240, 30, -40, {{0, 30, 240}, {240, 30, 240}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoLayoutNotes, NotesStartingTogetherAreCutWhereLaterNotesStart)
{
    Selected(0, 30, 960);
    Selected(0, 32, 240);
    Selected(480, 34, 240);
    ASSERT_TRUE(Run(Split()).has_value());
    auto notes = Notes();
    std::ranges::sort(notes);
    EXPECT_EQ(notes, (Rows{{0, 30, 240}, {0, 32, 240}, {240, 30, 240}, {480, 30, 480}, {480, 34, 240}}));
    // The pieces are selected again with the notes they came from.
    EXPECT_EQ(song->GetSelectList().GetCount(), 5 + TieCount());
}

TEST_F(AutoLayoutNotes, NotesOfOtherTracksOrUnselectedNotesCutNothing)
{
    Selected(0, 30, 960);
    Unselected(240, 32);
    const auto other = AddTrack("Bass");
    Select(AddNote({480, 34, 240, stave, other}));
    ASSERT_TRUE(Run(Split()).has_value());
    EXPECT_EQ(Notes(), (Rows{{0, 30, 960}, {240, 32, 240}, {480, 34, 240}}));
}

} // namespace
