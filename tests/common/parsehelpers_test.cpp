/*
 * Pins the helpers that read integers, bit sets, map entries and text pieces, with their results
 * and the exact texts of their exceptions. Failures are compared by message, so a changed wording
 * breaks these tests as surely as a changed type.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <stdexcept>
#include <string>

#include "common/parsehelpers.h"

namespace {

// Runs the function and returns the message of the exception it throws. Only E and types derived
// from it are caught; others pass through and fail the test. E must be named by the caller, while
// F is deduced.
template <class E, class F>
std::string ThrownText(F f)
{
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "nothing thrown";
}

TEST(StoiChecked, ReadsLikeTheCLibrary)
{
    struct Case {
        const char* text;
        int base;
        int value;
        std::size_t end;
    };
    // The last number is the position where reading stopped: three blanks and ten digits give 13.
    // In "0xg" no hex digit follows the x, so only the 0 is read and the end is 1.
    const Case cases[] = {
        {"42", 10, 42, 2},
        {"  -17xyz", 10, -17, 5},
        {"+8:3", 10, 8, 2},
        {"\t\n 2147483647", 10, INT_MAX, 13},
        {"-2147483648", 10, INT_MIN, 11},
        {"0x1F", 16, 31, 4},
        {"ff", 16, 255, 2},
        {"0xg", 16, 0, 1},
        {"-0x10", 16, -16, 5},
        {"007", 10, 7, 3},
    };
    for (const auto& c : cases) {
        // The odd starting value shows that the end position is really written.
        std::size_t end = 99;
        EXPECT_EQ(qs::StoiChecked(c.text, &end, c.base), c.value) << c.text;
        EXPECT_EQ(end, c.end) << c.text;
    }
}

TEST(StoiChecked, FailuresCarryTheFamiliarTexts)
{
    for (const char* text : {"", "   ", "x1", "+", "- 1", ":5"}) {
        EXPECT_EQ(ThrownText<std::invalid_argument>([&] { qs::StoiChecked(text); }), "invalid stoi argument") << text;
    }
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999999"}) {
        EXPECT_EQ(ThrownText<std::out_of_range>([&] { qs::StoiChecked(text); }), "stoi argument out of range") << text;
    }
}

TEST(ReadIntOrZero, GivesZeroForNoNumberAndSaturates)
{
    EXPECT_EQ(qs::ReadIntOrZero("12-end"), 12);
    EXPECT_EQ(qs::ReadIntOrZero("end"), 0);
    EXPECT_EQ(qs::ReadIntOrZero("99999999999"), INT_MAX);
    EXPECT_EQ(qs::ReadIntOrZero("-99999999999"), INT_MIN);
}

TEST(BitsetChecked, ReadsLikeTheStandardBitsetAndRejectsOtherCharacters)
{
    EXPECT_EQ(qs::BitsetChecked<4>("0110").to_ulong(), 6u);
    // A text shorter than the set fills the low bits, so "101" gives 5.
    EXPECT_EQ(qs::BitsetChecked<4>("101").to_ulong(), 5u);
    EXPECT_EQ(qs::BitsetChecked<2>("10x").to_ulong(), 2u); // only the first N characters count
    EXPECT_EQ(ThrownText<std::invalid_argument>([] { qs::BitsetChecked<8>("10201"); }), "invalid bitset char");
}

TEST(MapAtChecked, MissingKeyThrowsTheFamiliarText)
{
    std::map<std::string, int> m{{"a", 1}};
    // The result is a reference into the map, so assigning to it changes the stored value; the
    // const map below then reads 5.
    qs::MapAtChecked(m, "a") = 5;
    const auto& cm = m;
    EXPECT_EQ(qs::MapAtChecked(cm, "a"), 5);
    EXPECT_EQ(ThrownText<std::out_of_range>([&] { qs::MapAtChecked(cm, "b"); }), "invalid map<K, T> key");
}

TEST(TextPieces, TrimAndSplit)
{
    EXPECT_EQ(qs::TrimSpace(" \f\v\t a b \r\n"), "a b");
    EXPECT_EQ(qs::TrimSpace(" \t "), "");
    // Repeated separators and those at either end produce no empty pieces.
    EXPECT_EQ(qs::SplitAny(",, 3 7;;10-12,", ", ;"), (std::vector<std::string_view>{"3", "7", "10-12"}));
    EXPECT_TRUE(qs::SplitAny(" ,;", ", ;").empty());
    EXPECT_TRUE(qs::SplitAny("", ",").empty());
}

} // namespace
