#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/objects/inotebuilder.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/notepitchlimits.h"
#include "qscore/song/track.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitviews.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkit.h"

namespace qs::test {
namespace {

using Result = INoteBuilder::Result;
using Mode = INoteBuilder::NoteEntryMode;
using Source = INoteBuilder::NoteSource;

class NoteBuilderTest : public ::testing::Test, public SongKit {
protected:
    NoteBuilderTest()
    {
        tracks.push_back(AddTrack(TrackSettings{.name = "One", .channel = 4, .patch = 5}));
        staves.push_back(AddStave("Upper"));
        NotePitchLimits::Set(10, 180);
        builder = MakeNoteBuilder(Services(), &context.EditSettings(), &tracks, &staves);
    }

    INoteBuilder::NoteMessage On(Tick tick, MidiPitch key, std::uint16_t velocity, std::uint8_t channel = 0)
    {
        return {tick, key, static_cast<NotePitch>(key - 25), velocity, 0, channel, 0x90, 0, SharpOrFlat::None};
    }
    INoteBuilder::NoteMessage Off(Tick tick, MidiPitch key, std::uint16_t velocity, std::uint8_t channel = 0)
    {
        auto message = On(tick, key, velocity, channel);
        message.command = 0x80;
        return message;
    }
    std::tuple<std::shared_ptr<Note>, Result> Send(const INoteBuilder::NoteMessage& message, Mode mode = Mode::Played,
                                                   Source source = Source::MidiFile)
    {
        return builder->AddNoteEvent(message, count, DoubleDotted::No, mode, source);
    }

    TrackVector tracks;
    StaveVector staves;
    std::unique_ptr<INoteBuilder> builder;
    unsigned count{0};
};

// Overlapping notes of one key whose note-offs each carry the velocity of
// one start alone (as the program's writer writes them) are paired back by
// their velocities, once none of the key's starts waits for its end.
TEST_F(NoteBuilderTest, AnEndClosesTheOnlyStartOfItsVelocity)
{
    Send(On(100, 60, 90));
    Send(On(120, 60, 70));
    const auto [held, result] = Send(Off(200, 60, 70));
    EXPECT_EQ(result, Result::Done);
    EXPECT_FALSE(held);
    EXPECT_TRUE(builder->TakeNotesMade().empty());
    EXPECT_EQ(builder->GetPendingCount(), 1u);
    EXPECT_FALSE(std::get<0>(Send(Off(400, 60, 90))));
    const auto made = builder->TakeNotesMade();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(NoteView(made[0].note).GetTick(), 120);
    EXPECT_EQ(NoteView(made[0].note).GetDuration(), 80);
    EXPECT_EQ(NoteView(made[0].note).GetVelocity(), 70);
    EXPECT_EQ(NoteView(made[1].note).GetTick(), 100);
    EXPECT_EQ(NoteView(made[1].note).GetDuration(), 300);
    EXPECT_EQ(builder->GetPendingCount(), 0u);
    EXPECT_EQ(count, 2u);
}

// A key struck again before its note-off ends its note at the strike, as a
// synthesiser ends it, at every end and not only at the track's end; a strike
// at the note's own tick leaves no note of it.
TEST_F(NoteBuilderTest, AKeyStruckAgainEndsItsNoteAtTheStrike)
{
    Send(On(100, 60, 90));
    Send(On(120, 60, 70));
    Send(Off(200, 60, 64));
    Send(On(300, 60, 50));
    Send(On(300, 60, 50));
    Send(Off(400, 60, 0));
    Send(On(500, 60, 50));
    unsigned made = 0;
    std::size_t unended = 0;
    const auto notes = builder->EndPending(500, made, unended);
    std::vector<std::pair<Tick, Tick>> lengths;
    for (const auto& note : notes)
        lengths.emplace_back(NoteView(note.note).GetTick(), NoteView(note.note).GetDuration());
    std::ranges::sort(lengths);
    EXPECT_EQ(lengths, (std::vector<std::pair<Tick, Tick>>{{100, 20}, {120, 80}, {300, 100}}));
    EXPECT_EQ(made, 3u);
    EXPECT_EQ(unended, 1u) << "the strike at the end has no time to sound";
    EXPECT_EQ(builder->GetPendingCount(), 0u);
}

// Recording pairs each end as it comes: its notes show at once.
TEST_F(NoteBuilderTest, ARecordedEndClosesTheStartOfItsVelocityElseTheOldest)
{
    Send(On(100, 60, 90), Mode::Played, Source::Recording);
    Send(On(120, 60, 70), Mode::Played, Source::Recording);
    const auto [second, result] = Send(Off(200, 60, 70), Mode::Played, Source::Recording);
    ASSERT_TRUE(second);
    EXPECT_EQ(NoteView(second).GetTick(), 120);
    const auto [first, firstResult] = Send(On(400, 60, 0), Mode::Played, Source::Recording);
    ASSERT_TRUE(first);
    EXPECT_EQ(NoteView(first).GetTick(), 100);
    EXPECT_EQ(NoteView(first).GetDuration(), 300);
}

TEST_F(NoteBuilderTest, AStartOnAnotherChannelIsNotEnded)
{
    Send(On(0, 60, 90, 1));
    LogCapture log;
    const auto [note, result] = Send(Off(100, 60, 90, 2));
    EXPECT_EQ(result, Result::NoStart);
    EXPECT_FALSE(note);
    EXPECT_EQ(log.Count("start note not found for end note"), 1u);
    // Only the low four bits of the channel match.
    EXPECT_TRUE(std::get<0>(Send(Off(100, 60, 90, 0x11))));
}

// A silent note-on with nothing to end is an end without a start: nothing
// waits for an end that would never come.
TEST_F(NoteBuilderTest, ASilentNoteOnWithoutAStartRecordsNothing)
{
    LogCapture log;
    const auto [note, result] = Send(On(0, 60, 0));
    EXPECT_EQ(result, Result::NoStart);
    EXPECT_FALSE(note);
    EXPECT_EQ(builder->GetPendingCount(), 0u);
    EXPECT_EQ(log.Count("start note not found for end note"), 1u);
}

// A file's key let go where it was struck sounds for no time: no note is
// made, and the strike is handed back so that the reader can say so. Played
// in, such an end still makes a note of no length, as it did.
TEST_F(NoteBuilderTest, AFilesEndAtItsStartsInstantMakesNoNoteAndIsHandedBack)
{
    Send(On(50, 60, 90));
    const auto [note, result] = Send(Off(50, 60, 0));
    EXPECT_FALSE(note);
    EXPECT_EQ(result, Result::Done);
    // An end before its start leaves it no time either.
    Send(On(80, 62, 90));
    EXPECT_FALSE(std::get<0>(Send(Off(30, 62, 90))));
    const auto left = builder->TakeNotesOfNoLength();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].tick, 50);
    EXPECT_EQ(left[0].midiPitch, 60);
    EXPECT_EQ(left[1].midiPitch, 62);
    EXPECT_TRUE(builder->TakeNotesOfNoLength().empty());
    EXPECT_EQ(count, 0u);

    Send(On(100, 64, 90), Mode::Played, Source::Recording);
    LogCapture log;
    const auto [played, playedResult] = Send(Off(100, 64, 0), Mode::Played, Source::Recording);
    ASSERT_TRUE(played);
    EXPECT_EQ(NoteView(played).GetDuration(), 0);
    EXPECT_EQ(log.Count("adding zero length note"), 1u);
}

// Struck again at its own tick, a key of a file sounds once, from the later
// strike; the earlier is handed back as a note of no length.
TEST_F(NoteBuilderTest, AKeyStruckTwiceAtOneTickSoundsOnce)
{
    Send(On(50, 60, 90));
    Send(On(50, 60, 70));
    Send(Off(100, 60, 0));
    Send(Off(100, 60, 0));
    const auto made = builder->TakeNotesMade();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(NoteView(made.front().note).GetTick(), 50);
    EXPECT_EQ(NoteView(made.front().note).GetDuration(), 50);
    EXPECT_EQ(builder->TakeNotesOfNoLength().size(), 1u);
}

TEST_F(NoteBuilderTest, PitchesOutsideTheLimitsAndUnknownIndexesAreRefused)
{
    auto low = On(0, 34, 90); // pitch 9
    EXPECT_EQ(std::get<1>(Send(low)), Result::OutOfRange);
    auto high = On(0, 205, 90); // pitch 180
    EXPECT_EQ(std::get<1>(Send(high)), Result::Done);
    auto stray = On(0, 60, 90);
    stray.index = 1;
    EXPECT_EQ(std::get<1>(Send(stray)), Result::OutOfRange);
    stray.command = 0x80;
    EXPECT_EQ(std::get<1>(Send(stray)), Result::OutOfRange);
    EXPECT_EQ(builder->GetPendingCount(), 1u);
}

TEST_F(NoteBuilderTest, TheNoteCarriesTheStartsPatchSpellingAndAfterTouch)
{
    auto start = On(100, 61, 90, 4);
    start.patch = 5; // the track's own
    start.accidental = SharpOrFlat::Sharp;
    Send(start);
    builder->AddAfterTouch(130, 61, 36, 4, 40);
    builder->AddAfterTouch(140, 62, 37, 4, 50); // no start of that key
    const auto [note, result] = Send(Off(200, 61, 0, 4));
    ASSERT_TRUE(note);
    EXPECT_EQ(NoteView(note).GetPatch(), INoteView::kNoPatch);
    EXPECT_EQ(NoteView(note).GetAccidental(), SharpOrFlat::Sharp);
    EXPECT_EQ(NoteView(note).GetAfterTouches(), (std::vector<AfterTouch>{{30, 40}}));
    EXPECT_EQ(NoteView(note).GetTrack(), tracks[0]);
    EXPECT_EQ(NoteView(note).GetStave(), staves[0]);

    auto other = On(300, 61, 90, 4);
    other.patch = 9;
    Send(other);
    EXPECT_EQ(NoteView(std::get<0>(Send(Off(400, 61, 0, 4)))).GetPatch(), 9);
}

// A note played in real time plays on its track's channel; one entered in step
// mode keeps its own when its track has a channel other than 0; one read from
// a file keeps its own whatever its track's channel, which is only known once
// the track is read.
TEST_F(NoteBuilderTest, TheChannelFollowsTheSourceAndTheTrack)
{
    const auto channelOf = [this](Mode mode, Source source) {
        Send(On(0, 60, 90, 4), mode, source);
        return NoteView(std::get<0>(Send(Off(10, 60, 0, 4), mode, source))).GetChannel();
    };
    EXPECT_EQ(channelOf(Mode::Played, Source::Recording), 255);
    EXPECT_EQ(channelOf(Mode::Step, Source::Recording), 4);
    EXPECT_EQ(channelOf(Mode::Played, Source::MidiFile), 4);
    tracks[0]->SetChannel(0);
    EXPECT_EQ(channelOf(Mode::Played, Source::MidiFile), 4);
    EXPECT_EQ(channelOf(Mode::Step, Source::Recording), 255);

    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->usePresetChannel = true;
    context.Services().SetControlFlags(flags);
    tracks[0]->SetChannel(4);
    EXPECT_EQ(channelOf(Mode::Played, Source::MidiFile), 255);
    EXPECT_EQ(channelOf(Mode::Step, Source::Recording), 255);
}

} // namespace
} // namespace qs::test
