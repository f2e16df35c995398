// Ticks to milliseconds and back under a song's tempo marks.
#include <gtest/gtest.h>

#include <string>

#include "qscore/context/ieditsettings.h"
#include "qscore/play/timebeatconverter.h"
#include "qscore/song/song.h"
#include "testsupport/kitsigns.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

class TimeBeatConverterTest : public ::testing::Test, public test::SongKit {
protected:
    // With 240 ticks to a crotchet, the default tempo of 120 gives 500 ms a crotchet, or 0.48
    // ticks a millisecond; the expected numbers below rest on this.
    TimeBeatConverterTest() { context.EditSettings().SetCrotchetDuration(240); }

    void AddTempo(Tick tick, int tempo)
    {
        song->AddToList(test::MakeTempoAt(ScoreServices{song, &notifier, &undoManager}, tick, tempo));
    }

    // The converter is given the address of the song's own global list, and the tests file their
    // tempo marks before they ask for one.
    TimeBeatConverter Converter(Tick start = 0) { return {&context, &song->GetGlobalList(), start}; }
};

TEST_F(TimeBeatConverterTest, WithoutTempoMarksTheDefaultTempoHoldsThroughout)
{
    auto converter = Converter();
    EXPECT_EQ(converter.GetTime(0), 0);
    EXPECT_EQ(converter.GetTime(240), 500);
    EXPECT_EQ(converter.GetTick(500), 240);
    EXPECT_EQ(converter.GetTime(2'400'000), 5'000'000);
}

TEST_F(TimeBeatConverterTest, TempoChangesStartTheirOwnSegment)
{
    AddTempo(960, 60);
    auto converter = Converter();
    EXPECT_EQ(converter.GetTime(960), 2000) << "the change tick belongs to the new segment";
    // Tempo 60 makes a crotchet last 1000 ms, so tick 1200 is 2000 + 1000. Back the other way,
    // 2500 ms is 500 ms into the segment: 960 + 500 * 0.24 = 1080.
    EXPECT_EQ(converter.GetTime(1200), 3000);
    EXPECT_EQ(converter.GetTick(2500), 1080);
    EXPECT_EQ(converter.GetTime(5000), converter.GetTime(5000));
    // Taken while the converter is already in the second segment, then compared after a query
    // behind it: the order of queries must not change an answer.
    const int late = converter.GetTime(5000);
    EXPECT_EQ(converter.GetTime(960), 2000) << "a query behind the segment rewinds";
    EXPECT_EQ(converter.GetTime(5000), late);

    auto fromLater = Converter(960);
    // A start of 960 makes time 0 give tick 960, yet GetTime(960) is still 2000, counted from the
    // song's beginning.
    EXPECT_EQ(fromLater.GetTick(0), 960);
    EXPECT_EQ(fromLater.GetTime(960), 2000);
}

TEST_F(TimeBeatConverterTest, AMarkAtTickZeroReplacesTheDefault)
{
    AddTempo(0, 60);
    AddTempo(480, 240);
    auto converter = Converter();
    EXPECT_EQ(converter.GetTime(240), 1000);
    // The first 480 ticks at tempo 60 take 2000 ms; the other 120 at tempo 240 take 125.
    EXPECT_EQ(converter.GetTime(600), 2125);
}

TEST_F(TimeBeatConverterTest, TicksRoundToTheNearestAndTimesAreCutDown)
{
    AddTempo(0, 100);
    // 0.4 ticks a millisecond.
    auto converter = Converter();
    // One tick lasts 2.5 ms, cut down to 2. In the other direction 4 ms is 1.6 ticks and gives 2,
    // while 6 ms is 2.4 and also gives 2.
    EXPECT_EQ(converter.GetTime(1), 2);
    EXPECT_EQ(converter.GetTick(1), 0);
    EXPECT_EQ(converter.GetTick(4), 2);
    EXPECT_EQ(converter.GetTick(5), 2);
    EXPECT_EQ(converter.GetTick(6), 2);
    EXPECT_EQ(converter.GetTick(7), 3);
}

TEST_F(TimeBeatConverterTest, ALongTickGoesOnAtTheLastTempoPastAnyEnd)
{
    AddTempo(960, 60);
    auto converter = Converter();
    EXPECT_EQ(converter.GetLongTick(2500), 1080);
    // 0.24 ticks a millisecond from tick 960, 2 s in: past what 32 bits hold.
    EXPECT_EQ(converter.GetLongTick(10'000'002'000LL), 960 + 2'400'000'000LL);
    // Asked after a far later time, so the converter has to leave the last segment again: 500 *
    // 0.48 = 240.
    EXPECT_EQ(converter.GetLongTick(500), 240) << "an earlier time starts again from the first segment";
}

TEST_F(TimeBeatConverterTest, PointsOutOfRangeAreLoggedAndGiveZero)
{
    test::LogCapture log;
    auto converter = Converter();
    EXPECT_EQ(converter.GetTime(-1), 0);
    EXPECT_TRUE(log.Contains("Beat out of range"));
    EXPECT_EQ(converter.GetTick(-10), 0);
    EXPECT_TRUE(log.Contains("Time out of range"));
    // Asked of the same converter that refused the two negative points, so a refusal must leave
    // its state intact.
    EXPECT_EQ(converter.GetTime(240), 500) << "the converter stays usable";
}

} // namespace
} // namespace qs

namespace qs {
namespace {

// A zero tempo falls back to the default, not to the tempo before it. Tick 1200 is at 2000 + 1000
// = 3000 ms, and the next 240 ticks take 500 ms; had tempo 60 gone on, tick 1440 would be at 4000.
TEST_F(TimeBeatConverterTest, ATempoOfZeroPlaysAtTheDefaultTempo)
{
    // The song files no such mark; a list can still hold one.
    const auto fileDirectly = [this](Tick tick, int tempo) {
        auto mark = test::MakeTempoAt(ScoreServices{song, &notifier, &undoManager}, tick, tempo);
        // Goes into the list under the mark's own key, past AddToList, which would not file a zero
        // tempo.
        song->GetGlobalList().emplace(mark->GetKey(), mark);
    };
    fileDirectly(0, 0);
    AddTempo(960, 60);
    fileDirectly(1200, 0);
    auto converter = Converter();
    EXPECT_EQ(converter.GetTime(240), 500);
    EXPECT_EQ(converter.GetTime(1200), 3000);
    EXPECT_EQ(converter.GetTime(1440), 3500);
    EXPECT_EQ(converter.GetTick(3500), 1440);
}

} // namespace
} // namespace qs
