/*
 * Pins how a position text becomes bar, beat and tick numbers and how these are written out again.
 * The numbering passed to the parser is the number of the first bar and beat; it is taken off when
 * an absolute position is read and the stored numbering is added back when one is formatted.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <stdexcept>

#include "common/barbeattick.h"

namespace {

using qs::BarBeatTick;

TEST(BarBeatTick, Parse)
{
    struct Case {
        const char* text;
        int numbering;
        BarBeatTick expected;
    };
    // With numbering 1, "3:2" gives bar 3 - 1 = 2 and beat 2 - 1 = 1, while ticks are never
    // shifted. An empty or missing part counts as zero.
    const Case cases[] = {
        {"", 0, {0, 0, 0, false, 1}},           {"1:1:0", 1, {0, 0, 0, false, 1}},
        {"0:0:0", 1, {0, 0, 0, false, 1}}, // not -1
        {"+1:0:0", 1, {1, 0, 0, true, 1}}, // relative values are taken as written
        {"-1:2:-30", 1, {-1, 2, -30, true, 1}}, {"1:-1:0", 1, {1, -1, 0, true, 1}}, // a sign anywhere makes it relative
        {"2:0:0", 0, {2, 0, 0, false, 1}},                                          // a length keeps its numbers
        {"480t", 0, {0, 0, 480, false, 0}},     {"480T", 1, {0, 0, 480, false, 1}},
        {"48x", 0, {48, 0, 0, false, 1}}, // not the ticks form; the letter is ignored
        {"::5", 1, {0, 0, 5, false, 1}},        {"5", 1, {4, 0, 0, false, 1}},
        {"3:2:1:9", 1, {2, 1, 1, false, 1}}, // further parts ignored
        {"3:2", 1, {2, 1, 0, false, 1}},        {" 7: 3:10", 1, {6, 2, 10, false, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(qs::ParseBarBeatTick(c.text, c.numbering), c.expected) << c.text;
}

TEST(BarBeatTick, ParseFailuresCarryTheConversionTexts)
{
    // A part that holds only a blank fails, unlike the empty parts of "::5", and so does a sign
    // without a number.
    for (const char* text : {"t", "x", "1:a:0", "1: :0", "+"}) {
        try {
            qs::ParseBarBeatTick(text, 1);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "invalid stoi argument") << text;
        }
    }
    for (const char* text : {"99999999999t", "1:99999999999"}) {
        try {
            qs::ParseBarBeatTick(text, 1);
            ADD_FAILURE() << text;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "stoi argument out of range") << text;
        }
    }
}

TEST(BarBeatTick, FormatAndRoundTrip)
{
    EXPECT_EQ(qs::FormatBarBeatTick(qs::ParseBarBeatTick("1:1:0", 1)), "1:1:0");
    EXPECT_EQ(qs::FormatBarBeatTick({3, 1, 40, false, 0}), "3:1:40");
    EXPECT_EQ(qs::FormatBarBeatTick({1, 0, 40, true, 1}), "2:1:40"); // the sign is not shown here
    // Adding the numbering to the largest 32-bit bar number must not wrap round to a negative one.
    EXPECT_EQ(qs::FormatBarBeatTick({2147483647, 0, 0, false, 1}), "2147483648:1:0");
    EXPECT_EQ(fmt::format("{}", BarBeatTick{1, 0, 40, false, 1}), "2:1:40");
    EXPECT_EQ(fmt::format("{}", BarBeatTick{1, 0, 40, true, 1}), "+2:1:40");
}

TEST(BarBeatTick, IsZero)
{
    // Neither the relative flag nor the numbering counts; only the three numbers do, and a
    // negative one is not zero.
    EXPECT_TRUE((BarBeatTick{0, 0, 0, true, 0}).IsZero());
    EXPECT_FALSE((BarBeatTick{0, 0, 1}).IsZero());
    EXPECT_FALSE((BarBeatTick{0, -1, 0}).IsZero());
}

} // namespace
