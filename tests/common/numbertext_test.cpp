/*
 * Pins the small helpers that check, write and read numbers as text, including a parser for one or
 * two numbers with signs between or before them. Texts that it cannot read must throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/numbertext.h"

namespace {

TEST(NumberText, Checks)
{
    struct Case {
        const char* text;
        bool digits;
        bool positive;
    };
    // An empty text passes as digits because it holds no other character, but it is not a positive
    // number, and neither is "000".
    const Case cases[] = {
        {"", true, false},    {"000", true, false},  {"007", true, true},  {"12", true, true},
        {"+", false, false},  {"-", false, false},   {"-5", false, false}, {"+-5", false, false},
        {"1 ", false, false}, {"1.5", false, false}, {"--", false, false}, {"5-", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qs::IsDigits(c.text), c.digits) << c.text;
        EXPECT_EQ(qs::IsPositiveNumber(c.text), c.positive) << c.text;
    }
}

TEST(NumberText, Formats)
{
    EXPECT_EQ(qs::SignedNumberText(0), "+0");
    EXPECT_EQ(qs::SignedNumberText(12), "+12");
    EXPECT_EQ(qs::SignedNumberText(-12), "-12");
    EXPECT_EQ(qs::FormatDouble(1.005), "1.00"); // the binary value is just below 1.005
    EXPECT_EQ(qs::FormatDouble(-2.5), "-2.50");
    EXPECT_EQ(qs::FormatDouble(1234567.125), "1234567.12"); // ties to even, as the C library does
    EXPECT_EQ(qs::ParseInt(" 42x"), 42);
}

TEST(NumberText, SignedFields)
{
    using F = qs::SignedFields;
    // A single number fills both fields. A leading sign is kept when it stands alone, so "-10"
    // gives -10 twice, but in a signed pair it only sets the kind: "-20/80" gives 20 and 80.
    const std::pair<const char*, F> cases[] = {
        {"64", {F::Plain, 64, 64}},          {"-10", {F::Relative, -10, -10}},    {"+7", {F::Relative, 7, 7}},
        {"20-80", {F::Pair, 20, 80}},        {"80+20", {F::Pair, 80, 20}},        {"+20-80", {F::SignedPair, 20, 80}},
        {"-20/80", {F::SignedPair, 20, 80}}, {"+20 80", {F::SignedPair, 20, 80}}, {"-5\\6", {F::SignedPair, 5, 6}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(qs::ParseSignedFields(text), expected) << text;
    // A separator with no number after it fails, and so does a lone sign.
    for (const char* bad : {"", "x", "20-", "+", "+5,"})
        EXPECT_THROW(qs::ParseSignedFields(bad), std::invalid_argument) << bad;
}

} // namespace
