/*
 * Places notes by tick and staff pitch, runs the automatic layout with its beaming step, at times
 * with orientation too, and checks which notes came to share a beam, on which side and with what
 * ends. A run works on the selection, so notes are placed as selected or not beforehand, and the
 * beams are read back from the song afterwards. The last suite hands a group of notes straight to
 * the engine and compares the result with a reference loop that joins the same notes one at a
 * time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autolayoutfixture.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/beamwarning.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"
#include "testsupport/kitedits.h"

namespace {

using qs::NotePitch;
using qs::Tick;

class AutoLayoutBeams : public qs::test::AutoLayoutFixture {
protected:
    static qs::dlg::AutoLayoutArgs BeamsOnly()
    {
        auto args = NoSteps();
        args.AutoBeam = true;
        return args;
    }
    // The ticks of each beam's notes, beams in list order.
    std::vector<std::vector<Tick>> BeamedTicks() const
    {
        std::vector<std::vector<Tick>> result;
        for (const auto& beam : Beams()) result.push_back(NoteTicksOf(beam));
        // Beams() orders by first tick alone; sorting the whole tick lists also settles beams that
        // start together, so the comparison doesn't hang on the order of the extras list.
        std::ranges::sort(result);
        return result;
    }
};

struct BeatCase {
    const char* name;
    int numerator;
    int denominator;
    Tick length;
    std::vector<Tick> ticks;
    std::vector<std::vector<Tick>> beams;
};

class AutoLayoutBeats : public AutoLayoutBeams, public ::testing::WithParamInterface<BeatCase> {};

TEST_P(AutoLayoutBeats, TheSelectedNotesOfEachBeatShareABeam)
{
    const auto& c = GetParam();
    for (const Tick tick : c.ticks) Selected(tick, 30, c.length);
    ASSERT_TRUE(Run(BeamsOnly(), qs::kDefaultCrotchetDuration, c.numerator, c.denominator).has_value());
    EXPECT_EQ(BeamedTicks(), c.beams);
}

// A beat is one denominator unit: 240 ticks in 4/4, 120 in 6/8. Quavers at 0, 120 and 240 in 6/8
// so fall into three beats and get no beam, while semiquavers at 0 and 60 share one. The last case
// leaves 120 ticks empty between two 60-tick notes and still expects a beam, as both start in the
// beat from 0 to 240.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoLayoutBeats,
    ::testing::Values(BeatCase{"QuaversInFourFour", 4, 4, 120, {0, 120, 240, 360}, {{0, 120}, {240, 360}}},
                      BeatCase{"QuaversInSixEight", 6, 8, 120, {0, 120, 240}, {}},
                      BeatCase{"SemiquaversInSixEight", 6, 8, 60, {0, 60, 120, 180}, {{0, 60}, {120, 180}}},
                      BeatCase{"SingleQuaver", 4, 4, 120, {0, 360}, {}},
                      BeatCase{"QuaverRestQuaver", 4, 4, 60, {0, 180}, {{0, 180}}}),
    [](const auto& info) { return std::string(info.param.name); });

class AutoLayoutBeamsAmongOthers : public AutoLayoutBeams, public ::testing::WithParamInterface<int> {};

// Unselected quavers before and after two selected ones: a few of them (the
// whole note list is searched for the selection) or many (only the stretch
// the selection spans); only the selected pair is beamed either way.
TEST_P(AutoLayoutBeamsAmongOthers, OnlyTheSelectedNotesAreBeamed)
{
    const int half = GetParam() / 2;
    // A multiple of 240, so the selected pair falls within one beat. With half = 20 it is 5280:
    // the notes before end at 2400 and those after begin at 5760, so no unselected note shares the
    // pair's beat.
    const Tick start = 240 * half + 480;
    for (int i = 0; i < half; ++i) {
        Unselected(120 * i, 30, 120);
        Unselected(start + 480 + 120 * i, 30, 120);
    }
    Selected(start, 30, 120);
    Selected(start + 120, 30, 120);
    ASSERT_TRUE(Run(BeamsOnly()).has_value());
    EXPECT_EQ(BeamedTicks(), (std::vector<std::vector<Tick>>{{start, start + 120}}));
}

INSTANTIATE_TEST_SUITE_P(Counts, AutoLayoutBeamsAmongOthers, ::testing::Values(2, 40));

TEST_F(AutoLayoutBeams, WithoutOrientationABeamKeepsTheSideItWasMadeWith)
{
    Selected(0, 45, 120);
    Selected(120, 45, 120);
    ASSERT_TRUE(Run(BeamsOnly()).has_value());
    ASSERT_EQ(Beams().size(), 1u);
    const int made = OrientationOf(Beams().front());

    // Otherwise the first pair would still be selected in the second run, where AutoOrient is on.
    song->GetSelectList().Clear();
    Selected(480, 45, 120);
    Selected(600, 45, 120);
    auto args = BeamsOnly();
    args.AutoOrient = true;
    ASSERT_TRUE(Run(args).has_value());
    ASSERT_EQ(Beams().size(), 2u);
    EXPECT_EQ(OrientationOf(Beams().front()), made);
    // Notes above the middle line have their beam below them.
    EXPECT_EQ(OrientationOf(Beams().back()), 0);
}

// Middle C (35) lies below the treble clef's middle line and above the bass
// clef's; a beam takes the clef at its own notes.
TEST_F(AutoLayoutBeams, ABeamIsOrientedByTheClefAtItsOwnNotes)
{
    AddClef(stave, 960, qs::ClefType::Bass);
    Selected(0, 35, 120);
    Selected(120, 35, 120);
    Selected(960, 35, 120);
    Selected(1080, 35, 120);
    auto args = BeamsOnly();
    args.AutoOrient = true;
    ASSERT_TRUE(Run(args).has_value());
    const auto beams = Beams();
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(NoteTicksOf(beams.front()).front(), 0);
    EXPECT_EQ(OrientationOf(beams.front()), 1);
    EXPECT_EQ(OrientationOf(beams.back()), 0);
}

// Whichever side a new beam was made on, it ends on the better one with its
// ends worked out for that side and every stem turned to it, though its
// notes' stems were set one by one before; one Undo gives all of it back.
TEST_F(AutoLayoutBeams, ABeamEndsOnItsSideWithItsStemsAndUndoGivesItBack)
{
    const auto first = Selected(0, 30, 120);
    const auto second = Selected(120, 30, 120);
    // Opposite stems, so at least one has to turn for both to end at 1.
    qs::test::EditNote(*first, {.orientation = 0});
    qs::test::EditNote(*second, {.orientation = 1});
    const auto before = Snapshot();

    auto args = BeamsOnly();
    args.AutoOrient = true;
    ASSERT_TRUE(Run(args).has_value());
    ASSERT_EQ(Beams().size(), 1u);
    const auto beam = Beams().front();
    EXPECT_EQ(OrientationOf(beam), 1);
    // Both ends lie 8 above the notes' pitch of 30; the notes are level, and so is the beam.
    EXPECT_EQ(EndPitchesOf(beam), std::pair(38, 38));
    EXPECT_EQ(qs::test::NoteView(first).GetOrientation(), 1);
    EXPECT_EQ(qs::test::NoteView(second).GetOrientation(), 1);
    const auto after = Snapshot();

    song->Undo();
    EXPECT_EQ(Snapshot(), before);
    song->Redo();
    EXPECT_EQ(Snapshot(), after);
}

// All four notes start within the beat from 0 to 240, but the second lasts a crotchet and can't be
// beamed. Run() answers false to the beam warnings, so no beam passes through that note: the first
// is left without a partner, and the fourth still joins the third.
TEST_F(AutoLayoutBeams, ARefusedJoinLeavesTheNoteUnbeamedAndTheGroupGoesOn)
{
    Selected(0, 30, 60);
    Selected(60, 30, 240);
    Selected(120, 30, 60);
    Selected(180, 30, 60);
    ASSERT_TRUE(Run(BeamsOnly()).has_value());
    EXPECT_FALSE(beamWarnings.empty());
    EXPECT_EQ(BeamedTicks(), (std::vector<std::vector<Tick>>{{120, 180}}));
}

struct GroupNote {
    Tick tick;
    NotePitch pitch;
    Tick duration;
    bool grace = false;
};

struct OnePassCase {
    const char* name;
    std::vector<GroupNote> notes;
    // Pairs of notes (by index) joined in a beam before the run.
    std::vector<std::pair<std::size_t, std::size_t>> beamedBefore;
    // The first and last note of a tuplet.
    std::optional<std::pair<std::size_t, std::size_t>> tuplet;
};

class AutoLayoutOnePass : public AutoLayoutBeams, public ::testing::WithParamInterface<OnePassCase> {
protected:
    // Returns the notes in the order of the parameter, which is the order both ways of beaming
    // walk through. They are not selected, so the run that sets up the engine has nothing to work
    // on. The checks are EXPECT_ ones because ASSERT_ needs a function returning void.
    qs::AutoLayout::NoteGroup Place(Tick offset)
    {
        const auto& c = GetParam();
        qs::AutoLayout::NoteGroup group;
        for (const auto& n : c.notes) {
            group.push_back(Unselected(offset + n.tick, n.pitch, n.duration));
            if (n.grace) qs::test::EditNote(*group.back(), {.graceType = 1});
        }
        if (c.tuplet) {
            for (std::size_t i = c.tuplet->first; i <= c.tuplet->second; ++i)
                qs::test::EditNote(*group[i], {.tripletFlag = 1});
            EXPECT_TRUE(Tuplet(group[c.tuplet->first], group[c.tuplet->second]));
        }
        // A warning is answered with true here, so the earlier beam is made in spite of it. The
        // pair {0, 3} leaves notes 1 and 2 to be filed between its own.
        for (const auto& [a, b] : c.beamedBefore)
            EXPECT_TRUE(group[b]->AddBeam(group[a], true, [](qs::BeamWarning) { return true; }));
        return group;
    }

    // As the group was beamed before beams were built in one pass: each note
    // joined to the one before it and filed in its beam's notes at once.
    int BeamNoteByNote(const qs::AutoLayout::NoteGroup& group)
    {
        const auto warn = [this](qs::BeamWarning warning) {
            beamWarnings.push_back(warning);
            return false;
        };
        int finished = 0;
        std::shared_ptr<qs::Beam> current;
        for (std::size_t i = 1; i < group.size(); ++i) {
            group[i]->AddBeam(group[i - 1], false, warn);
            auto beam = std::dynamic_pointer_cast<qs::Beam>(group[i]->GetBeam());
            // A beam is finished once the next note is no longer in it, whether that note has
            // another beam or none. In ACrotchetBetween the beam is null after i = 1 and 2,
            // appears at i = 3 and is finished after the loop, so the count is 1.
            if (current && beam != current) {
                current->AutoBeam();
                ++finished;
            }
            current = beam;
        }
        if (current) {
            current->AutoBeam();
            ++finished;
        }
        return finished;
    }

    // Each note's beam (by first use), and each beam's notes in its order, ends and side.
    static std::vector<std::string> Described(const qs::AutoLayout::NoteGroup& group, Tick offset)
    {
        // Beams are numbered by first use and ticks made relative to the offset, so groups at
        // different places with different beam objects can give equal text. ACrotchetBetween
        // starts with "beam -" twice, then "beam 0" twice.
        std::vector<std::string> lines;
        std::vector<std::shared_ptr<qs::Beam>> beams;
        for (const auto& note : group) {
            const auto beam = std::dynamic_pointer_cast<qs::Beam>(note->GetBeam());
            const auto seen = std::ranges::find(beams, beam);
            if (beam && seen == beams.end()) beams.push_back(beam);
            // Searched again, since push_back may have invalidated seen. A null beam never enters
            // the list.
            lines.push_back("beam " + (beam ? std::to_string(std::ranges::find(beams, beam) - beams.begin()) : "-"));
        }
        for (const auto& beam : beams) {
            std::string line = "notes";
            for (const auto& note : beam->GetNotes())
                line += " " + std::to_string(note->GetTick() - offset) + "/" + std::to_string(note->GetPitch());
            const auto [left, right] = EndPitchesOf(beam);
            lines.push_back(line + " ends " + std::to_string(left) + " " + std::to_string(right) + " side " +
                            std::to_string(OrientationOf(beam)));
        }
        return lines;
    }
};

TEST_P(AutoLayoutOnePass, AGroupBeamedInOnePassEqualsTheGroupBeamedNoteByNote)
{
    // Eight crotchets, or two bars of 4/4, so both copies stand at the same place in their bar.
    constexpr Tick kLater = 1920;
    const auto onePass = Place(0);
    const auto noteByNote = Place(kLater);
    // Creates the engine, which is null until a run; with every step off, the groups stay as
    // placed.
    ASSERT_TRUE(Run(NoSteps()).has_value());

    int records = UndoCount();
    engine->BeamNoteGroup(onePass);
    const int onePassRecords = UndoCount() - records;
    // Copied before the clear() below, since the reference loop writes to the same list.
    const auto onePassWarnings = beamWarnings;
    const auto onePassBeams = engine->GetUseList().size();

    beamWarnings.clear();
    song->StartNewOperation("Note by note", qs::ISong::kOpenOperation);
    // Read again once the operation is open, so that opening it doesn't count towards the loop's
    // records.
    records = UndoCount();
    const auto noteByNoteBeams = static_cast<std::size_t>(BeamNoteByNote(noteByNote));

    EXPECT_EQ(Described(onePass, 0), Described(noteByNote, kLater));
    EXPECT_EQ(onePassWarnings, beamWarnings);
    EXPECT_EQ(onePassRecords, UndoCount() - records);
    EXPECT_EQ(onePassBeams, noteByNoteBeams);
}

// The beams made before lie at the group's start, at its end or around its two middle notes, so
// new notes are added after, before or between the old ones.
INSTANTIATE_TEST_SUITE_P(
    Groups, AutoLayoutOnePass,
    ::testing::Values(
        OnePassCase{"Chords", {{0, 30, 120}, {0, 32, 120}, {0, 34, 120}, {120, 29, 120}, {120, 33, 120}}},
        OnePassCase{"AGapForARest", {{0, 30, 60}, {180, 34, 60}}},
        OnePassCase{
            "Tuplet", {{0, 30, 80}, {80, 32, 80}, {160, 31, 80}}, {}, std::pair<std::size_t, std::size_t>{0, 2}},
        OnePassCase{"GraceNotesThenOrdinary", {{0, 30, 30, true}, {30, 31, 30, true}, {60, 32, 60}, {120, 33, 60}}},
        OnePassCase{"ACrotchetBetween", {{0, 30, 60}, {60, 30, 240}, {120, 30, 60}, {180, 30, 60}}},
        OnePassCase{"ABeamMadeBeforeIsJoined", {{0, 30, 60}, {60, 31, 60}, {120, 32, 60}, {180, 33, 60}}, {{0, 1}}},
        OnePassCase{"ABeamMadeBeforeIsMerged", {{0, 30, 60}, {60, 31, 60}, {120, 32, 60}, {180, 33, 60}}, {{2, 3}}},
        OnePassCase{
            "NotesFiledAmidABeamMadeBefore", {{0, 30, 60}, {60, 35, 60}, {120, 32, 60}, {180, 33, 60}}, {{0, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
