#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "qscore/base/objectlist.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/layout/widthmarkscope.h"
#include "testsupport/kitsigns.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

constexpr Tick kCrotchet = 240;

struct Sig {
    Tick tick;
    int numerator;
    int denominator;
};

class BarArithmetic : public ::testing::Test, public test::SongKit {
protected:
    void File(const std::vector<Sig>& sigs)
    {
        for (const auto& sig : sigs) {
            auto timeSig = test::MakeTimeSigAt(ScoreServices{{}, &notifier, &undoManager}, sig.tick, sig.numerator,
                                               sig.denominator);
            list.insert(timeSig->GetKey(), timeSig);
        }
    }

    Bar ToBar(Tick tick) const { return TickToBar(list, tick, kCrotchet, 4, 4); }
    Tick ToTick(Bar bar) const { return BarToTick(list, bar, kCrotchet, 4, 4); }
    BarBeatTick ToBbt(Tick tick) const { return TickToBarBeatTick(list, tick, kCrotchet, 4, 4); }

    ObjectList list;
};

TEST_F(BarArithmetic, DefaultsGiveFourFourBars)
{
    EXPECT_EQ(TicksPerBarAt(list, 0, kCrotchet, 4, 4), 960);
    EXPECT_EQ(ToBbt(1000), (BarBeatTick{1, 0, 40, false, 1}));
    EXPECT_EQ(fmt::format("{}", ToBbt(1000)), "2:1:40");
    EXPECT_EQ(BarBeatTickToTick(list, BarBeatTick{1, 0, 40, false, 1}, kCrotchet, 4, 4), 1000);
}

TEST_F(BarArithmetic, ChangeOffTheBarLineTakesEffectAtTheNextBarLine)
{
    File({{1000, 3, 4}});
    EXPECT_EQ(ToBar(2000), 2);
    EXPECT_EQ(ToTick(3), 2640);
    EXPECT_EQ(ToTick(2), 1920);
    // The signature in force by tick, although its bar is still a 4/4 bar.
    EXPECT_EQ(TicksPerBarAt(list, 1500, kCrotchet, 4, 4), 720);
    EXPECT_EQ(ToBar(1919), 1);
    EXPECT_EQ(ToBar(2640), 3);
}

TEST_F(BarArithmetic, SignatureAtZeroReplacesTheDefaults)
{
    File({{0, 3, 4}});
    EXPECT_EQ(ToBar(720), 1);
    EXPECT_EQ(ToTick(2), 1440);
    EXPECT_EQ(ToBbt(800), (BarBeatTick{1, 0, 80, false, 1}));
}

TEST_F(BarArithmetic, SixEightCountsQuaverBeatsAndIsCompound)
{
    File({{0, 6, 8}, {1440, 12, 8}});
    EXPECT_EQ(TicksPerBeatAt(list, 0, kCrotchet, 4), 120);
    EXPECT_EQ(ToBbt(720 + 5 * 120 + 7), (BarBeatTick{1, 5, 7, false, 1}));
    const TimeSigSpace first = NextTimeSigAfter(list, -1, 10);
    EXPECT_EQ(first, (TimeSigSpace{0, 20, 6, 8, true, true}));
    const TimeSigSpace wide = NextTimeSigAfter(list, 0, 10);
    EXPECT_EQ(wide, (TimeSigSpace{1440, 40, 12, 8, true, true}));
    EXPECT_EQ(NextTimeSigAfter(list, 1440, 10), TimeSigSpace{});
}

TEST_F(BarArithmetic, ZeroIsZeroWhateverTheSignatures)
{
    File({{0, 7, 8}, {500, 5, 16}, {3000, 2, 2}});
    EXPECT_EQ(ToBar(0), 0);
    EXPECT_EQ(ToTick(0), 0);
}

TEST_F(BarArithmetic, TimeSigAtTakesTheLastAtOrBeforeTheTick)
{
    File({{0, 3, 4}, {1440, 2, 4}});
    EXPECT_EQ(TimeSigAt(list, 1439)->GetNumerator(), 3);
    EXPECT_EQ(TimeSigAt(list, 1440)->GetNumerator(), 2);
    EXPECT_EQ(TimeSigAt(list, INT_MAX)->GetNumerator(), 2);
    EXPECT_EQ(TimeSigAt(list, -1), nullptr);
}

// Round trips agree with a walk that counts bar lines one by one.
TEST_F(BarArithmetic, EveryBarStartRoundTripsAcrossManyChanges)
{
    File({{0, 4, 4}, {1000, 3, 4}, {2700, 6, 8}, {2701, 5, 8}, {9000, 2, 2}});
    for (Bar bar = 0; bar < 30; ++bar) {
        const Tick start = ToTick(bar);
        EXPECT_EQ(ToBar(start), bar) << "bar " << bar;
        EXPECT_EQ(ToBar(start - 1), bar - 1 < 0 ? 0 : bar - 1) << "bar " << bar;
        EXPECT_EQ(ToBbt(start), (BarBeatTick{bar, 0, 0, false, 1}));
    }
}

// The second change lies before the bar line where the first takes effect: it
// replaces the first at that bar line instead of counting bars backwards.
TEST_F(BarArithmetic, ChangeBeforeThePreviousChangesBarLineTakesEffectThere)
{
    File({{961, 1, 8}, {962, 2, 8}});
    EXPECT_EQ(ToBar(1920), 2);
    EXPECT_EQ(ToBar(2160), 3);
    EXPECT_EQ(ToTick(3), 2160);
    Bar previous = 0;
    for (Tick tick = 0; tick < 4000; tick += 10) {
        EXPECT_GE(ToBar(tick), previous) << "tick " << tick;
        previous = ToBar(tick);
    }
}

// Stored signatures that would make a bar or a beat empty or negative, and a
// crotchet of 0, must not divide by zero or stall: each counts as a usable length.
TEST_F(BarArithmetic, DamagedSignaturesCannotMakeAnEmptyBar)
{
    File({{0, 0, 0}, {960, -3, -8}, {1920, 5, 100000}});
    EXPECT_EQ(TicksPerBarAt(list, 0, kCrotchet, 4, 4), 960);
    EXPECT_EQ(TicksPerBarAt(list, 960, kCrotchet, 4, 4), 960);
    EXPECT_EQ(TicksPerBarAt(list, 1920, kCrotchet, 4, 4), 5);
    EXPECT_EQ(TicksPerBeatAt(list, 1920, kCrotchet, 4), 1);
    EXPECT_EQ(ToBar(1930), 4);
    EXPECT_EQ(ToTick(4), 1930);
    EXPECT_EQ(TicksPerBarAt(ObjectList{}, 0, 0, 0, -4), 4);
    EXPECT_GT(TickToBar(ObjectList{}, INT_MAX, 0, 4, 4), 0);
    EXPECT_EQ(BarToTick(ObjectList{}, INT_MAX, kCrotchet, 4, 4), INT_MAX);
}

// A run that asks for many bars reads the signatures gathered once; every
// answer must be the one the list itself gives, and a list that grows after
// the gathering is read afresh.
TEST_F(BarArithmetic, GatheredSignaturesGiveTheListsOwnAnswers)
{
    File({{0, 4, 4}, {1000, 3, 4}, {2700, 6, 8}, {2701, 5, 8}, {2701, 7, 8}, {9000, 2, 2}});
    struct Answers {
        Bar bar;
        Tick barStart;
        Tick barLength;
        Tick beat;
        bool operator==(const Answers&) const = default;
    };
    auto answersAt = [&](Tick tick) {
        const Bar bar = ToBar(tick);
        return Answers{bar, ToTick(bar), TicksPerBarAt(list, tick, kCrotchet, 4, 4),
                       TicksPerBeatAt(list, tick, kCrotchet, 4)};
    };
    std::vector<Answers> walked;
    for (Tick tick = -10; tick < 12000; tick += 7) walked.push_back(answersAt(tick));
    {
        const WidthMarkScope scope(list);
        std::size_t i = 0;
        for (Tick tick = -10; tick < 12000; tick += 7, ++i) ASSERT_EQ(answersAt(tick), walked[i]) << "tick " << tick;
        File({{5000, 3, 8}});
        EXPECT_EQ(TicksPerBarAt(list, 5000, kCrotchet, 4, 4), 360);
    }
    EXPECT_EQ(TicksPerBarAt(list, 5000, kCrotchet, 4, 4), 360);
}

// Bars counted over the signatures gathered once are the list's own counts,
// however the signatures fall against the bar lines and however many there are.
TEST_F(BarArithmetic, GatheredBarCountsGiveTheListsOwnCounts)
{
    std::vector<Sig> many;
    for (int i = 0; i < 200; ++i) many.push_back({i * 7000 + (i % 3) * 130, 2 + i % 5, i % 2 == 0 ? 4 : 8});
    const std::vector<std::vector<Sig>> layouts{
        {},
        {{0, 3, 4}},
        {{961, 1, 8}, {962, 2, 8}},
        {{0, 0, 0}, {960, -3, -8}, {1920, 5, 100000}},
        {{0, 4, 4}, {1000, 3, 4}, {2700, 6, 8}, {2701, 5, 8}, {2701, 7, 8}, {9000, 2, 2}},
        many,
    };
    auto counts = [&] {
        std::vector<std::int64_t> answers;
        for (Tick tick = -10; tick < 1500000; tick += tick < 20000 ? 7 : 997) answers.push_back(ToBar(tick));
        for (Bar bar = -2; bar < 2000; ++bar) answers.push_back(ToTick(bar));
        answers.push_back(ToBar(INT_MAX));
        answers.push_back(ToTick(INT_MAX));
        return answers;
    };
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        list.clear();
        File(layouts[i]);
        const auto walked = counts();
        const WidthMarkScope scope(list);
        EXPECT_EQ(counts(), walked) << "layout " << i;
    }
}

} // namespace
} // namespace qs
