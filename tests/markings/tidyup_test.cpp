/*
 * Covers two repairs on the song's list of extras. One removes beams that hold fewer than two
 * notes and returns how many went, logging each; the other gives a beam and its notes the stave
 * and track of the first note. Both work directly on the list they are given, so the tests look at
 * the song afterwards.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "qscore/markings/tidyup.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/isong.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitviews.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

class TidyUpTest : public ::testing::Test, public test::SongKit {
protected:
    std::shared_ptr<Note> AddNote(Tick tick, const std::shared_ptr<Stave>& stave = {},
                                  const std::shared_ptr<Track>& track = {})
    {
        return SongKit::AddNote({.tick = tick, .duration = 120, .stave = stave, .track = track});
    }

    // The 31 and 32 are the left and right pitch that the log messages repeat.
    std::shared_ptr<Beam> BeamAt(Tick tick, const std::vector<std::shared_ptr<Note>>& notes)
    {
        return test::AddBeamAt(Services(), tick, 31, 32, notes);
    }
};

TEST_F(TidyUpTest, ASongWithoutBeamsIsLeftAlone)
{
    AddNote(0);
    test::LogCapture log;
    EXPECT_EQ(TidyUp::RemoveEmptyBeamsMutable(song->GetExtrasList()), 0);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(TidyUpTest, BeamsOfFewerThanTwoNotesAreLoggedAndRemoved)
{
    auto empty = BeamAt(0, {});
    auto lone = AddNote(240);
    auto single = BeamAt(240, {lone});
    auto whole = BeamAt(480, {AddNote(480), AddNote(600)});
    // A reference to a note that has gone still counts.
    auto gone = MakeNote({.tick = 960});
    auto orphaned = BeamAt(960, {gone});
    gone.reset();

    test::LogCapture log;
    // The empty, the single and the orphaned beam go; the beam with two notes stays.
    EXPECT_EQ(TidyUp::RemoveEmptyBeamsMutable(song->GetExtrasList()), 3);
    EXPECT_TRUE(log.Contains(
        fmt::format("beam id {} has no attachments pitch left 31 right 32 beat 0", test::ObjectView(empty)->GetId())));
    EXPECT_TRUE(log.Contains(fmt::format("beam id {} attached to only one note pitch left 31 right 32 beat 240",
                                         test::ObjectView(single)->GetId())));
    EXPECT_TRUE(log.Contains(fmt::format("beam id {} attached to only one note pitch left 31 right 32 beat 960",
                                         test::ObjectView(orphaned)->GetId())));
    EXPECT_EQ(song->GetExtrasList().size(), 1u);
    EXPECT_TRUE(song->IsInSong(test::Persistable(whole)));
    // The note keeps whatever link it held.
    EXPECT_EQ(test::NoteView(lone).GetBeam(), test::Tieable(single));
}

TEST_F(TidyUpTest, ABeamAndItsNotesTakeTheFirstNotesStaveAndTrack)
{
    auto upper = AddStave("Upper", 1);
    auto lower = AddStave("Lower", 2);
    auto piano = AddTrack("Piano");
    auto strings = AddTrack("Strings");
    auto first = AddNote(0, upper, piano);
    auto second = AddNote(120, lower, strings);
    auto beam = BeamAt(0, {first, second});

    // The second note starts on another stave and another track, so both must change, while the
    // first note is the model and decides the outcome.
    TidyUp::FixBeamStavesAndTracks(song->GetExtrasList());
    EXPECT_EQ(test::ObjectView(beam)->GetStave(), upper);
    EXPECT_EQ(test::ObjectView(beam)->GetTrack(), piano);
    EXPECT_EQ(test::NoteView(second).GetStave(), upper);
    EXPECT_EQ(test::NoteView(second).GetTrack(), piano);
}

} // namespace
} // namespace qs
