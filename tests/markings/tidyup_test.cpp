#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "qscore/markings/beam.h"
#include "qscore/markings/tidyup.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

class TidyUpTest : public ::testing::Test, public test::SongKit {
protected:
    std::shared_ptr<Note> AddNote(Tick tick, const std::shared_ptr<Stave>& stave = {},
                                  const std::shared_ptr<Track>& track = {})
    {
        return SongKit::AddNote({.tick = tick, .duration = 120, .stave = stave, .track = track});
    }

    std::shared_ptr<Beam> BeamAt(Tick tick, const std::vector<std::shared_ptr<Note>>& notes)
    {
        auto beam = Add<Beam>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, 31, 32, 1);
        beam->SetTick(tick);
        for (const auto& note : notes) {
            note->SetBeam(beam);
            beam->AddNote(note);
        }
        return beam;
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
    EXPECT_EQ(TidyUp::RemoveEmptyBeamsMutable(song->GetExtrasList()), 3);
    EXPECT_TRUE(
        log.Contains(fmt::format("beam id {} has no attachments pitch left 31 right 32 beat 0", empty->GetId())));
    EXPECT_TRUE(log.Contains(
        fmt::format("beam id {} attached to only one note pitch left 31 right 32 beat 240", single->GetId())));
    EXPECT_TRUE(log.Contains(
        fmt::format("beam id {} attached to only one note pitch left 31 right 32 beat 960", orphaned->GetId())));
    EXPECT_EQ(song->GetExtrasList().size(), 1u);
    EXPECT_TRUE(song->IsInSong(whole));
    // The note keeps whatever link it held.
    EXPECT_EQ(lone->GetBeam(), single);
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

    TidyUp::FixBeamStavesAndTracks(song->GetExtrasList());
    EXPECT_EQ(beam->GetStave(), upper);
    EXPECT_EQ(beam->GetTrack(), piano);
    EXPECT_EQ(second->GetStave(), upper);
    EXPECT_EQ(second->GetTrack(), piano);
}

} // namespace
} // namespace qs
