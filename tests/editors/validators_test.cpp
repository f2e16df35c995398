/*
 * Checks the validators of dialog fields, which judge a text twice: leniently while it is being
 * typed and strictly when it is to stand. ExpectCases runs both checks over a table of texts, and
 * Messages collects what a validator tells the user about a refusal. Adjust, the stepping of a
 * value, is checked for the range and the lookup list. The composite tests combine the others and
 * look at how their verdicts and messages merge.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/editors/validators/compositevalidator.h"
#include "qscore/editors/validators/doublerangevalidator.h"
#include "qscore/editors/validators/rangevalidator.h"
#include "qscore/editors/validators/regexvalidator.h"
#include "qscore/editors/validators/stringlookupvalidator.h"
#include "testsupport/scripteduserinteraction.h"

namespace qs::dlg {
namespace {

// The two answers are independent: a text may be typed but not stand, such as 51 for a range to
// 50, or stand without being typeable.
struct Case {
    std::string text;
    bool input;    // may it be typed
    bool complete; // does it stand on OK
};

void ExpectCases(Validator& validator, const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        // The typing check gets a writable copy, so nothing it does to the text can reach the
        // strict check below.
        std::string text = c.text;
        EXPECT_EQ(validator.IsValidInput(text, false), c.input) << '"' << c.text << "\" while typing";
        EXPECT_EQ(validator.IsValid(c.text), c.complete) << '"' << c.text << "\" complete";
    }
}

// Returns one entry for each box shown, so a message of two lines in one box differs from two
// boxes.
std::vector<std::string> Messages(Validator& validator)
{
    test::ScriptedUserInteraction ui;
    validator.Error(ui);
    return ui.Texts();
}

TEST(RangeValidatorTest, AcceptsWholeNumbersInRangeAndSignsOnlyWhereTheRangeReaches)
{
    RangeValidator positive({50, 0}); // given the wrong way round
    // Too large a number may be typed and fails only at the end. A minus is stopped at once
    // because the range has nothing below zero. The twenty digits overflow an integer and must
    // still count as out of range.
    ExpectCases(positive, {{"", true, true},
                           {"0", true, true},
                           {"50", true, true},
                           {"51", true, false},
                           {"-", false, false},
                           {"+7", true, true},
                           {"4a", false, false},
                           {"99999999999999999999", true, false}});
    EXPECT_EQ(Messages(positive), std::vector<std::string>{"value must be in range 0 to 50"});

    RangeValidator semitones({-11, 11});
    semitones.SetMessage("Semitones must be between -11 and 11.");
    // A lone minus may be typed here as the start of a negative number, but it does not stand by
    // itself.
    ExpectCases(semitones, {{"-11", true, true}, {"12", true, false}, {"-", true, false}});
    EXPECT_EQ(Messages(semitones), std::vector<std::string>{"Semitones must be between -11 and 11."});

    // The range ends at 0, so no number with a plus sign is worth starting.
    RangeValidator negative({-5, 0});
    std::string plus = "+1";
    EXPECT_FALSE(negative.IsValidInput(plus, false));
}

TEST(RangeValidatorTest, AdjustStepsAndKeepsInRange)
{
    RangeValidator range({0, 10});
    std::string text = "8";
    // Adjust returns the distance really moved: 8 plus 5 would be 13, the range stops it at 10,
    // and the result is 2.
    EXPECT_EQ(range.Adjust(text, 5), 2);
    EXPECT_EQ(text, "10");
}

TEST(DoubleRangeValidatorTest, WantsADigitAfterThePointAndNoEmptyText)
{
    DoubleRangeValidator range(2, 0.5);
    // The typing check lets 1.2.3 through and leaves it to the strict check, while the letter in
    // 1e5 is stopped at once. 400 nines are more than a double can hold and count as out of range.
    ExpectCases(range, {{"1.", true, false},
                        {".5", true, true},
                        {"2", true, true},
                        {"2.01", true, false},
                        {"", true, false},
                        {"+1", true, true},
                        {"1.2.3", true, false},
                        {"1e5", false, false},
                        {std::string(400, '9'), true, false}});
    EXPECT_EQ(Messages(range), std::vector<std::string>{"value must be in range 0.500000 to 2.000000"});

    DoubleRangeValidator belowZero(-3, 0);
    std::string plus = "+";
    EXPECT_FALSE(belowZero.IsValidInput(plus, false));
}

TEST(StringLookupValidatorTest, MatchesExactlyAndStepsThroughTheSortedList)
{
    StringLookupValidator all({"[all]"});
    // The typing check does not compare with the list, so any of these may be typed. The strict
    // check minds upper and lower case.
    ExpectCases(all, {{"[all]", true, true}, {"[All]", true, false}, {"", true, false}});
    EXPECT_EQ(Messages(all), std::vector<std::string>{"value must be selected from dropdown"});

    StringLookupValidator empty({});
    EXPECT_FALSE(empty.IsValid(""));

    StringLookupValidator list({"c", "a", "b"});
    std::string text = "a";
    // Sorted, the list is a, b, c. Five steps from a stop at the last entry, so two steps are
    // reported.
    EXPECT_EQ(list.Adjust(text, 5), 2);
    EXPECT_EQ(text, "c");
}

TEST(RegexValidatorTest, SearchesWithTheTypingPatternAndTheCompletePattern)
{
    // The first pattern judges the complete text, the second the typing. The second allows a colon
    // without digits, so 3:: can be on its way to a full position, but 3:2:: has a third colon and
    // fails both.
    RegexValidator position(R"(^(\d+(:\d+){0,2})?$)", R"(^\d+(:\d+|:){0,2}$)", "");
    ExpectCases(position, {{"3:", true, false},
                           {"3::", true, false},
                           {"3:2:", true, false},
                           {"3:2:120", true, true},
                           {"3:2::", false, false},
                           {":3", false, false},
                           {"", false, true}});
    // The message quotes the complete pattern, not the one for typing.
    EXPECT_EQ(Messages(position), std::vector<std::string>{R"(value does not match expression ^(\d+(:\d+){0,2})?$)"});
}

TEST(CompositeValidatorTest, AcceptsWhatAnyMemberAcceptsAndJoinsTheReasons)
{
    const auto range = std::make_shared<RangeValidator>(std::pair{0, 128});
    const auto all = std::make_shared<StringLookupValidator>(std::vector<std::string>{"[all]"});
    CompositeValidator either({range, all});
    // The empty text passes through the range member, since the lookup list refuses it.
    for (const std::string text : {"", "0", "128", "[all]"}) EXPECT_TRUE(either.IsValid(text)) << text;
    for (const std::string text : {"129", "all"}) EXPECT_FALSE(either.IsValid(text)) << text;
    // Both reasons share a single box, joined by "or" and a line break.
    EXPECT_EQ(Messages(either), std::vector<std::string>{"value must be in range 0 to 128 or\n"
                                                         "value must be selected from dropdown"});
}

TEST(CompositeValidatorTest, AMemberWithoutATextShowsItsOwnBoxFirst)
{
    const auto regex = std::make_shared<RegexValidator>("^x$", "x", "");
    const auto range = std::make_shared<RangeValidator>(std::pair{0, 9});
    CompositeValidator either({regex, range});
    EXPECT_FALSE(either.IsValid("10"));
    // Here the result is two boxes in the order of the members, not one joined text.
    EXPECT_EQ(Messages(either),
              (std::vector<std::string>{"value does not match expression ^x$", "value must be in range 0 to 9"}));
}

} // namespace
} // namespace qs::dlg
