// The file reader's and writer's walk over bar lines counts bars exactly as
// the bar arithmetic does, forward, backward and after a signature is added.
#include <gtest/gtest.h>

#include "qscore/io/barlookup.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/song/song.h"
#include "testsupport/kitsigns.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

class BarLookupTest : public ::testing::Test, public test::SongKit {
protected:
    void AddTime(Tick tick, int numerator, int denominator)
    {
        song->AddToList(
            test::MakeTimeSigAt(ScoreServices{song, &notifier, &undoManager}, tick, numerator, denominator));
    }

    void ExpectSameBars(BarLookup& bars, Tick from, Tick to, Tick step)
    {
        for (Tick tick = from; tick < to; tick += step) {
            ASSERT_EQ(bars.BarOf(tick), TickToBar(song->GetGlobalList(), tick, 240, 4, 4)) << tick;
        }
    }
};

TEST_F(BarLookupTest, CountsBarsAsTheBarArithmeticDoes)
{
    AddTime(0, 3, 4);
    AddTime(1000, 5, 8); // mid-bar: takes effect at the next bar line
    AddTime(1100, 2, 2); // before that bar line too: this one wins
    AddTime(9000, 7, 8);
    AddTime(9001, 0, 4); // a numerator the arithmetic reads as 4
    song->AddToList(test::MakeTempoAt(ScoreServices{song, &notifier, &undoManager}, 500, 90));
    BarLookup bars(song->GetGlobalList(), 240, 4, 4);
    ExpectSameBars(bars, 0, 40000, 37);
    ExpectSameBars(bars, 0, 2000, 1);
    ExpectSameBars(bars, 30000, 31000, 101);
}

TEST_F(BarLookupTest, ASignatureAddedDuringTheWalkCountsFromItsBarLine)
{
    BarLookup bars(song->GetGlobalList(), 240, 4, 4);
    ExpectSameBars(bars, 0, 3000, 50);
    AddTime(2880, 3, 4);
    bars.Forget(2880);
    ExpectSameBars(bars, 2880, 8000, 50);
    AddTime(9000, 6, 8);
    bars.Forget(9000);
    ExpectSameBars(bars, 8000, 20000, 50);
    AddTime(0, 2, 4);
    bars.Forget(0);
    ExpectSameBars(bars, 0, 20000, 50);
}

} // namespace
} // namespace qs
