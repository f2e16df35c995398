/*
 * Tests how bar numbering settings are read from a configuration, how a custom list of bars is
 * split into ranges, and which number a bar prints. SongNumbering is filled from a FakeConfig or
 * field by field. IsBarNumbered then decides whether a bar, counted from 1, gets a number under
 * those settings, and PrintedBarNumber gives the number or no value. NumberedBars runs both over a
 * row of bars, so the last two tests compare plain vectors.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "qscore/song/songnumbering.h"
#include "testsupport/fakeconfig.h"

namespace {

using qs::BarNumberType;
using qs::SongNumbering;

TEST(SongNumbering, DefaultsFromAnEmptyConfiguration)
{
    const qs::test::FakeConfig config;
    const SongNumbering n(config);
    EXPECT_EQ(n.startBarNumber, 1);
    EXPECT_EQ(n.numberFromBar, 1);
    EXPECT_EQ(n.barNumberType, BarNumberType::All);
    EXPECT_EQ(n.barNumberInterval, 1);
    EXPECT_EQ(n.customBarNumbers, "");
    EXPECT_TRUE(n.showLeftBarLine);
    EXPECT_TRUE(n.showRightBarLine);
    EXPECT_EQ(n.staveFontSize, 199);
    EXPECT_EQ(n.graceFontSize, 50);
    EXPECT_EQ(n.startPageNumber, 1);
    // Falling back on defaults must not write them into the configuration.
    EXPECT_TRUE(config.writes.empty());
    // Without a configuration the type starts as None, not All, so the tests below that build the
    // settings by hand set it themselves.
    EXPECT_EQ(SongNumbering{}.barNumberType, BarNumberType::None);
}

TEST(SongNumbering, ReadsEachKey)
{
    qs::test::FakeConfig config;
    config.values = {{"Defaults.StartBarNumber", "5"},
                     {"Defaults.NumberFromBar", "2"},
                     {"Defaults.BarNumberType", "EveryN"},
                     {"Defaults.BarNumberInterval", "4"},
                     {"Defaults.CustomBarNumbers", "1,4-8"},
                     {"Defaults.AlwaysShowLeftBarLine", "false"},
                     {"Defaults.AlwaysShowRightBarLine", "true"},
                     {"Display.StaveFontSize", "150"},
                     {"Display.GraceFontSize", "60"},
                     {"Display.StartPageNumber", "3"}};
    SongNumbering expected;
    expected.startBarNumber = 5;
    expected.numberFromBar = 2;
    expected.barNumberType = BarNumberType::EveryN;
    expected.barNumberInterval = 4;
    expected.customBarNumbers = "1,4-8";
    expected.showLeftBarLine = false;
    expected.showRightBarLine = true;
    expected.staveFontSize = 150;
    expected.graceFontSize = 60;
    expected.startPageNumber = 3;
    EXPECT_EQ(SongNumbering(config), expected);
}

TEST(BarNumberType, Texts)
{
    // The text has to match exactly, case included; whatever else comes in, the empty text too,
    // gives None, which is 0.
    const std::pair<const char*, int> cases[] = {{"None", 0},   {"All", 1}, {"First", 2}, {"EveryN", 3},
                                                 {"Custom", 4}, {"all", 0}, {"", 0},      {"everyn", 0}};
    for (const auto& [text, type] : cases) {
        EXPECT_EQ(qs::BarNumberTypeFromText(text), BarNumberType{type}) << text;
    }
    for (int t = 0; t <= 4; ++t) {
        EXPECT_EQ(qs::BarNumberTypeFromText(qs::BarNumberTypeText(BarNumberType{t})), BarNumberType{t});
    }
    // A value outside the enumeration is written as None as well.
    EXPECT_EQ(qs::BarNumberTypeText(BarNumberType{9}), "None");
}

TEST(SplitFields, Ranges)
{
    using R = std::vector<qs::BarRange>;
    EXPECT_EQ(qs::SplitFields("3 7 10-12"), (R{{3, 3}, {7, 7}, {10, 12}}));
    // A lone number is a range of one bar, and "end" leaves the range open by setting its last bar
    // to INT_MAX.
    EXPECT_EQ(qs::SplitFields("1,4-8,12-end"), (R{{1, 1}, {4, 8}, {12, INT_MAX}}));
    EXPECT_EQ(qs::SplitFields(" ,;:\t"), R{});
    // A field with no digits reads as 0, a range that matches no bar because bars count from 1.
    EXPECT_EQ(qs::SplitFields("x"), (R{{0, 0}}));
    // The third part of a field is ignored.
    EXPECT_EQ(qs::SplitFields("12-end-20"), (R{{12, INT_MAX}}));
    // A full stop parts a range just as a hyphen does, and letters after a number are dropped.
    EXPECT_EQ(qs::SplitFields("5.9;--;2x"), (R{{5, 9}, {0, 0}, {2, 2}}));
    // A number too large for int is held at INT_MAX instead of overflowing.
    EXPECT_EQ(qs::SplitFields("99999999999"), (R{{INT_MAX, INT_MAX}}));
}

std::vector<int> NumberedBars(const SongNumbering& n, int bars, int lineLength)
{
    std::vector<int> shown;
    for (int bar = 1; bar <= bars; ++bar) {
        // 0 stands for a bar number that prints nothing.
        if (qs::IsBarNumbered(n, bar, (bar - 1) % lineLength == 0))
            shown.push_back(qs::PrintedBarNumber(n, bar).value_or(0));
    }
    return shown;
}

TEST(ShownBarNumber, ByType)
{
    SongNumbering n;
    n.startBarNumber = 1;
    n.numberFromBar = 1;
    n.barNumberType = BarNumberType::All;
    EXPECT_EQ(NumberedBars(n, 4, 4), (std::vector<int>{1, 2, 3, 4}));
    n.barNumberType = BarNumberType::None;
    EXPECT_EQ(NumberedBars(n, 4, 4), std::vector<int>{});
    n.barNumberType = BarNumberType::First;
    EXPECT_EQ(NumberedBars(n, 9, 4), (std::vector<int>{1, 5, 9}));
    n.barNumberType = BarNumberType::EveryN;
    n.barNumberInterval = 4;
    // Lines of three bars open at 1, 4, 7 and 10, so the result 1, 5, 9 shows that the interval is
    // counted from bar 1 and not from line starts.
    EXPECT_EQ(NumberedBars(n, 10, 3), (std::vector<int>{1, 5, 9}));
    n.barNumberInterval = 0; // never divides by zero
    // An interval of 0 acts like 1.
    EXPECT_EQ(NumberedBars(n, 3, 3), (std::vector<int>{1, 2, 3}));
    n.barNumberType = BarNumberType::Custom;
    n.customBarNumbers = "1, 4-5, 8-end, x";
    // The open range takes in 8 and 9, and "x" adds nothing since it reads as bar 0.
    EXPECT_EQ(NumberedBars(n, 9, 4), (std::vector<int>{1, 4, 5, 8, 9}));
}

TEST(ShownBarNumber, StartAndSkip)
{
    SongNumbering n;
    n.barNumberType = BarNumberType::All;
    n.numberFromBar = 1;
    n.startBarNumber = 0; // the first bar is numbered 0, which prints nothing
    EXPECT_EQ(NumberedBars(n, 3, 4), (std::vector<int>{0, 1, 2}));
    n.startBarNumber = -1;
    // The bars count -1, 0, 1; numbers below 1 print nothing, so the first two appear as 0 here.
    EXPECT_EQ(NumberedBars(n, 3, 4), (std::vector<int>{0, 0, 1}));
    n.startBarNumber = 10;
    n.numberFromBar = 3;
    // Hiding the first two bars does not renumber the rest: bar 1 would be 10, so bar 3 prints 12.
    EXPECT_EQ(NumberedBars(n, 4, 4), (std::vector<int>{12, 13}));
    n.startBarNumber = INT_MAX;
    n.numberFromBar = 1;
    // The number after INT_MAX cannot be held in an int, so the second bar prints nothing.
    EXPECT_EQ(NumberedBars(n, 2, 4), (std::vector<int>{INT_MAX, 0}));
}

} // namespace
