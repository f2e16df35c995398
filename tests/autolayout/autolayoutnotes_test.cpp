#include <gtest/gtest.h>

#include "autolayoutfixture.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/itieable.h"
#include "qscore/objects/note.h"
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
    int CurveCount(qs::ObjectType kind) const
    {
        int count = 0;
        for (const auto& [key, object] : song->GetExtrasList()) {
            const auto* owner = dynamic_cast<const qs::IPartOwner*>(object.get());
            count += owner != nullptr && owner->GetObjectType() == kind;
        }
        return count;
    }
    int TieCount() const { return CurveCount(qs::ObjectType::Tie); }
    // The note of the note list at the tick and pitch; null for none.
    std::shared_ptr<qs::ITieable> NoteAt(Tick tick, NotePitch pitch) const
    {
        for (const auto& [key, object] : song->GetNoteList()) {
            if (auto note = std::dynamic_pointer_cast<qs::Note>(object);
                note && note->GetTick() == tick && note->GetPitch() == pitch) {
                return qs::test::TieableOf(note);
            }
        }
        return nullptr;
    }
    // The last note of the note list at the pitch: a note's last piece.
    std::shared_ptr<qs::ITieable> LastOfPitch(NotePitch pitch) const
    {
        std::shared_ptr<qs::ITieable> last;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (auto note = std::dynamic_pointer_cast<qs::Note>(object); note && note->GetPitch() == pitch) {
                last = qs::test::TieableOf(note);
            }
        }
        return last;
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

// A joined note may fill its bar up to the bar line but not run over it: the
// bar would hold more than its time signature and the next bar less.
TEST_F(AutoLayoutNotes, TiedNotesAreJoinedUpToTheBarLineAndNotOverIt)
{
    const auto first = Selected(480, 30);
    const auto second = Selected(720, 30);
    const auto overTheBarLine = Selected(960, 30, 480);
    ASSERT_TRUE(Tie(first, second));
    ASSERT_TRUE(Tie(second, overTheBarLine));
    ASSERT_TRUE(Run(Concatenate()).has_value());

    EXPECT_EQ(Notes(), (Rows{{480, 30, 480}, {960, 30, 480}}));
    const auto tie = qs::test::TieableOf(first)->GetTieRight();
    ASSERT_NE(CurveOf(tie), nullptr);
    EXPECT_EQ(CurveOf(tie)->GetTieTo(), qs::test::TieableOf(overTheBarLine));
}

// A phrase slur that ends on the second note of a tie, and one that goes on
// from it, keep their phrase: they end at and start from the joined note.
TEST_F(AutoLayoutNotes, TheAbsorbedNotesSlursEndAtAndStartFromTheNoteThatAbsorbsIt)
{
    const auto before = Selected(0, 28);
    const auto first = Selected(240, 30);
    const auto second = Selected(480, 30);
    const auto after = Selected(720, 32);
    ASSERT_TRUE(Tie(first, second));
    ASSERT_TRUE(Slur(before, second));
    ASSERT_TRUE(Slur(second, after));
    ASSERT_TRUE(Run(Concatenate()).has_value());

    EXPECT_EQ(Notes(), (Rows{{0, 28, 240}, {240, 30, 480}, {720, 32, 240}}));
    const auto ending = qs::test::TieableOf(first)->GetSlurLeft();
    const auto going = qs::test::TieableOf(first)->GetSlurRight();
    ASSERT_NE(CurveOf(ending), nullptr);
    ASSERT_NE(CurveOf(going), nullptr);
    EXPECT_EQ(CurveOf(ending)->GetTieFrom(), qs::test::TieableOf(before));
    EXPECT_EQ(CurveOf(ending)->GetTieTo(), qs::test::TieableOf(first));
    EXPECT_EQ(qs::test::TieableOf(before)->GetSlurRight(), ending);
    EXPECT_EQ(CurveOf(going)->GetTieFrom(), qs::test::TieableOf(first));
    EXPECT_EQ(qs::test::TieableOf(after)->GetSlurLeft(), going);
    EXPECT_EQ(CurveCount(qs::ObjectType::Slur), 2);

    song->Undo();
    EXPECT_EQ(Notes(), (Rows{{0, 28, 240}, {240, 30, 240}, {480, 30, 240}, {720, 32, 240}}));
    EXPECT_EQ(CurveOf(qs::test::TieableOf(before)->GetSlurRight())->GetTieTo(), qs::test::TieableOf(second));
    EXPECT_EQ(CurveOf(qs::test::TieableOf(after)->GetSlurLeft())->GetTieFrom(), qs::test::TieableOf(second));
    EXPECT_EQ(qs::test::TieableOf(first)->GetSlurLeft(), nullptr);
    EXPECT_EQ(qs::test::TieableOf(first)->GetSlurRight(), nullptr);
}

// Where a slur or tuplet of the second note cannot move to the first, the
// second note stays, tied, with everything joined to it.
enum class Join { SlurAlongTheTie, FirstAlreadyEndsASlur, TupletFromTheSecond, TupletToTheSecond };

struct KeptCase {
    const char* name;
    Join join;
    qs::ObjectType kind;
};

class AutoLayoutKept : public AutoLayoutNotes, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(AutoLayoutKept, TheSecondNoteStaysWhenItsSlurOrTupletCannotMove)
{
    const auto early = Selected(0, 26, 120);
    const auto before = Selected(120, 28, 120);
    const auto first = Selected(240, 30);
    const auto second = Selected(480, 30);
    const auto after = Selected(720, 32);
    ASSERT_TRUE(Tie(first, second));
    switch (GetParam().join) {
    case Join::SlurAlongTheTie:
        ASSERT_TRUE(Slur(first, second));
        break;
    case Join::FirstAlreadyEndsASlur:
        ASSERT_TRUE(Slur(before, first));
        ASSERT_TRUE(Slur(early, second));
        break;
    case Join::TupletFromTheSecond:
        ASSERT_TRUE(Tuplet(second, after));
        break;
    case Join::TupletToTheSecond:
        ASSERT_TRUE(Tuplet(early, second));
        break;
    }
    const int curves = CurveCount(GetParam().kind);
    const auto notes = Notes();
    ASSERT_TRUE(Run(Concatenate()).has_value());

    EXPECT_EQ(Notes(), notes);
    EXPECT_EQ(CurveCount(GetParam().kind), curves);
    EXPECT_EQ(TieCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoLayoutKept,
    ::testing::Values(KeptCase{"SlurAlongTheTie", Join::SlurAlongTheTie, qs::ObjectType::Slur},
                      KeptCase{"FirstAlreadyEndsASlur", Join::FirstAlreadyEndsASlur, qs::ObjectType::Slur},
                      KeptCase{"TupletFromTheSecond", Join::TupletFromTheSecond, qs::ObjectType::Triplet},
                      KeptCase{"TupletToTheSecond", Join::TupletToTheSecond, qs::ObjectType::Triplet}),
    [](const auto& info) { return std::string(info.param.name); });

// Writing notes again as pieces keeps what the user joined them with: a slur
// or tuplet runs from the first piece of the note it started on to the last
// piece of the note it ended on, a tie joins the pieces that meet.
TEST_F(AutoLayoutNotes, QuantisingKeepsTheSlursTupletsAndTiesOfTheNotes)
{
    const auto slurFrom = Selected(0, 30, 120);
    Selected(120, 31, 120);
    Selected(240, 32, 120);
    const auto slurTo = Selected(360, 33, 120);
    ASSERT_TRUE(Slur(slurFrom, slurTo));
    // Over the bar line, so that joining tied notes leaves the tie.
    ASSERT_TRUE(Tie(Selected(1680, 34), Selected(1920, 34, 360)));
    std::vector<std::shared_ptr<qs::Note>> triplet;
    for (const auto& [tick, pitch] : {std::pair{2400, 36}, std::pair{2480, 37}, std::pair{2560, 38}}) {
        triplet.push_back(Selected(tick, pitch, 120));
        qs::test::EditNote(*triplet.back(), {.tripletFlag = 1});
    }
    ASSERT_TRUE(Tuplet(triplet.front(), triplet.back()));
    const auto before = Snapshot();
    const auto bytes = SongBytes();
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(Run(qs::dlg::AutoLayoutArgs{}).has_value());
    const auto after = Snapshot();

    EXPECT_EQ(CurveCount(qs::ObjectType::Slur), 1);
    EXPECT_EQ(CurveCount(qs::ObjectType::Triplet), 1);
    const auto slur = NoteAt(0, 30)->GetSlurRight();
    ASSERT_NE(CurveOf(slur), nullptr);
    EXPECT_EQ(CurveOf(slur)->GetTieFrom(), NoteAt(0, 30));
    EXPECT_EQ(CurveOf(slur)->GetTieTo(), NoteAt(360, 33));
    EXPECT_EQ(NoteAt(360, 33)->GetSlurLeft(), slur);

    const auto tie = NoteAt(1680, 34)->GetTieRight();
    ASSERT_NE(CurveOf(tie), nullptr);
    EXPECT_EQ(CurveOf(tie)->GetTieTo(), NoteAt(1920, 34));
    EXPECT_EQ(NoteAt(1920, 34)->GetTieLeft(), tie);

    const auto tuplet = NoteAt(2400, 36)->GetTripletRight();
    ASSERT_NE(CurveOf(tuplet), nullptr);
    EXPECT_EQ(CurveOf(tuplet)->GetTieFrom(), NoteAt(2400, 36));
    const auto tupletEnd = CurveOf(tuplet)->GetTieTo();
    ASSERT_NE(tupletEnd, nullptr);
    EXPECT_EQ(tupletEnd->GetPitch(), 38);
    EXPECT_EQ(tupletEnd, LastOfPitch(38));
    EXPECT_EQ(tupletEnd->GetTripletLeft(), tuplet);

    ExpectUndoAndRedoGiveBack(before, after);
    EXPECT_EQ(SongBytes(), bytes);
}

struct RhythmCase {
    const char* name;
    Rows played;
    Rows written;
};

class AutoLayoutRhythm : public AutoLayoutNotes, public ::testing::WithParamInterface<RhythmCase> {};

// With the grid chosen from each note's length, music already on a finer grid
// must keep its rhythm; music played off every grid is still pulled onto the
// grid its lengths give.
TEST_P(AutoLayoutRhythm, VisualQuantisingWithTheAutomaticGridKeepsARhythmAlreadyOnAGrid)
{
    for (const auto& [tick, pitch, duration] : GetParam().played) Selected(tick, pitch, duration);
    auto args = NoSteps();
    args.VisualQuantise = true;
    ASSERT_TRUE(args.AutoResolution);
    ASSERT_TRUE(Run(args).has_value());
    EXPECT_EQ(Notes(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoLayoutRhythm,
    ::testing::Values(
        RhythmCase{"DottedQuaverAndSemiquaver",
                   {{0, 30, 180}, {180, 31, 60}, {240, 32, 240}},
                   {{0, 30, 180}, {180, 31, 60}, {240, 32, 240}}},
        RhythmCase{"SyncopatedBar",
                   {{0, 30, 60}, {60, 31, 120}, {180, 32, 60}, {240, 33, 240}, {480, 34, 480}},
                   // The quaver off the beat is written as two tied semiquavers.
                   {{0, 30, 60}, {60, 31, 60}, {120, 31, 60}, {180, 32, 60}, {240, 33, 240}, {480, 34, 480}}},
        RhythmCase{"PlayedAboutTheQuaverGrid",
                   {{10, 30, 230}, {250, 31, 100}, {372, 32, 110}, {480, 33, 120}, {727, 35, 233}},
                   {{0, 30, 240}, {240, 31, 120}, {360, 32, 120}, {480, 33, 120}, {720, 35, 240}}},
        // Each note let go after 7/8 of its value, as players do: still a minim,
        // a dotted crotchet, a quaver and a crotchet; the last quaver, off the
        // beat, is written where the rounding writes it, a semiquaver later,
        // which is no plain mistake.
        RhythmCase{"PlayedSevenEighthsOfEachValue",
                   {{0, 30, 420}, {480, 31, 315}, {840, 32, 105}, {960, 33, 210}, {1260, 34, 105}},
                   {{0, 30, 480}, {480, 31, 360}, {840, 32, 120}, {960, 33, 240}, {1320, 34, 120}}},
        // Played a little long, the semiquaver is nearest a dotted one, which
        // would reach over the next beat's note: it ends where that note starts.
        RhythmCase{"LegatoSemiquaverBeforeTheBeat",
                   {{0, 30, 180}, {180, 31, 70}, {240, 32, 240}},
                   {{0, 30, 180}, {180, 31, 60}, {240, 32, 240}}},
        // Still sounding well after the next note starts, the minim is held
        // under it, and keeps its length.
        RhythmCase{"HeldUnderTheNextNote", {{0, 30, 470}, {240, 31, 240}}, {{0, 30, 480}, {240, 31, 240}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A figure as a MIDI file holds it at 480 ticks to the crotchet, every note
// starting on its semiquaver but let go early, as players do.
struct LetGoCase {
    const char* name;
    // The file's length of a note from its value.
    Tick (*held)(Tick value);
};

class AutoLayoutLetGo : public AutoLayoutNotes, public ::testing::WithParamInterface<LetGoCase> {};

// A dotted quaver and a semiquaver, then a syncopated bar; imported, each note
// is written as the value it was played as, with nothing moved onto the next
// beat, no chords, no rests and no ties that nobody played.
TEST_P(AutoLayoutLetGo, NotesLetGoEarlyAreWrittenAsTheValuesPlayed)
{
    constexpr int kFileCrotchet = 480;
    const Rows figure{{0, 35, 360},    {360, 36, 120},  {480, 37, 480},  {960, 38, 480},  {1440, 39, 480},
                      {1920, 38, 120}, {2040, 40, 240}, {2280, 41, 120}, {2400, 42, 480}, {2880, 43, 960}};
    // The reader's rounding of the file's ticks to the song's: halves away from zero.
    const auto songTick = [](long long fileTick) {
        return static_cast<Tick>((fileTick * qs::kDefaultCrotchetDuration + kFileCrotchet / 2) / kFileCrotchet);
    };
    for (const auto& [start, pitch, value] : figure) {
        const Tick tick = songTick(start);
        Selected(tick, pitch, songTick(start + GetParam().held(value)) - tick);
    }
    ASSERT_TRUE(Run(qs::dlg::AutoLayoutArgs{}).has_value());

    EXPECT_EQ(Notes(), (Rows{{0, 35, 180},
                             {180, 36, 60},
                             {240, 37, 240},
                             {480, 38, 240},
                             {720, 39, 240},
                             {960, 38, 60},
                             // The quaver off the beat, as two tied semiquavers.
                             {1020, 40, 60},
                             {1080, 40, 60},
                             {1140, 41, 60},
                             {1200, 42, 240},
                             {1440, 43, 480}}));
    EXPECT_TRUE(Rests().empty());
    EXPECT_TRUE(beamWarnings.empty());
    EXPECT_EQ(TieCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, AutoLayoutLetGo,
                         ::testing::Values(LetGoCase{"SevenEighths", [](Tick value) { return value * 7 / 8; }},
                                           LetGoCase{"NinetyPercent", [](Tick value) { return value * 9 / 10; }},
                                           LetGoCase{"TenTicksShort", [](Tick value) { return value - 10; }}),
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
