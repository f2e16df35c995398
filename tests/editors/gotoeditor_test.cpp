// Go To: how an entry splits into its kind and number and is written back
// with the other letter, and which pages and bars a confirmed entry reaches.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "qscore/editors/settings/gotoeditor.h"
#include "testsupport/editors/scoredialogsfixture.h"

namespace qs::test {
namespace {

using dlg::GotoArgs;
using dlg::GotoTarget;

// A leading b or B means a bar; otherwise the entry is a page. Any other leading letter is
// dropped, so "x5" is page 5, and an empty entry is a page without a number.
TEST(GotoEntryTest, AnEntrySplitsIntoItsKindAndNumber)
{
    struct Case {
        std::string text;
        bool isPage;
        std::string number;
    };
    const std::vector<Case> cases{
        {"", true, ""},     {"b34", false, "34"}, {"B7", false, "7"}, {"b", false, ""},
        {"12", true, "12"}, {"p1", true, "1"},    {"P9", true, "9"},  {"x5", true, "5"},
    };
    for (const Case& c : cases) {
        const GotoArgs args = dlg::ParseGotoEntry(c.text);
        EXPECT_EQ(args.isPage, c.isPage) << c.text;
        EXPECT_EQ(args.number, c.number) << c.text;
    }
}

// The wanted kind wins over a letter already in the text: "p12" composed as a bar gives "b12". An
// empty number leaves the letter alone.
TEST(GotoEntryTest, TheLetterOfTheKindLeadsTheNumber)
{
    struct Case {
        std::string number;
        bool isPage;
        std::string text;
    };
    const std::vector<Case> cases{
        {"", false, "b"},      {"", true, "p"},    {"b12", false, "b12"}, {"12", false, "b12"},
        {"p12", false, "b12"}, {"p1", true, "p1"}, {"b3", true, "p3"},    {"7", true, "p7"},
    };
    for (const Case& c : cases) EXPECT_EQ(dlg::ComposeGotoEntry(c.number, c.isPage), c.text) << c.number;
}

// Conversion has three outcomes: a target, a valid result holding no target, and a refusal with a
// message. Zero or an empty number goes nowhere without complaint, while a number past the end is
// refused.
TEST(GotoEntryTest, OnlyAPageOrBarOfTheSongIsReached)
{
    struct Case {
        GotoArgs args;
        std::optional<GotoTarget> target;
        std::optional<std::string> refusal;
    };
    const std::vector<Case> cases{
        {{"3", true}, GotoTarget{true, 3}, {}},
        {{"12", false}, GotoTarget{false, 12}, {}},
        {{"0", true}, std::nullopt, {}},
        {{"0", false}, std::nullopt, {}},
        {{"", false}, std::nullopt, {}},
        {{"4", true}, {}, "Choose a page from 1 to 3."},
        {{"13", false}, {}, "Choose a bar from 1 to 12."},
        {{"99999999999999999999", false}, {}, "Choose a bar from 1 to 12."},
    };
    for (const Case& c : cases) {
        // The song has 3 pages and 12 bars here. Twenty nines do not fit an integer, and they get
        // the same message as bar 13.
        const auto converted = dlg::ConvertGotoArgs(c.args, 3, 12);
        // A refusal decides which branch applies, so the target of such a case is never compared.
        if (c.refusal) {
            ASSERT_FALSE(converted.has_value()) << c.args.number;
            EXPECT_EQ(converted.error(), *c.refusal);
        } else {
            ASSERT_TRUE(converted.has_value()) << c.args.number;
            // The converted value is itself optional, so this also covers the entries that are
            // accepted but lead nowhere.
            EXPECT_EQ(*converted, c.target) << c.args.number;
        }
    }
}

class GotoEditorTest : public ScoreDialogsFixture {};

TEST_F(GotoEditorTest, TheDialogStartsAtBarOneAndKeepsARefusedBarOpen)
{
    // The last bar lays the pages out: it is worked out only for a bar.
    int barsAsked = 0;
    // Counts its calls, so the checks on barsAsked show when the costly layout was requested.
    const auto lastBar = [&barsAsked] {
        ++barsAsked;
        return 8;
    };
    Answer<GotoArgs>([](GotoArgs& args) { args = {"40", false}; });
    EXPECT_EQ(dlg::RunGoto(ui, 2, lastBar), std::nullopt);
    EXPECT_EQ(dialogIds, std::vector<int>{dlg::kGotoDialogId});
    // Shown holds the record as the dialog opened with it, not the bar 40 typed afterwards.
    EXPECT_EQ(dlg::ComposeGotoEntry(Shown<GotoArgs>().number, Shown<GotoArgs>().isPage), "b1");
    EXPECT_EQ(refusal, "Choose a bar from 1 to 8.");
    EXPECT_EQ(barsAsked, 1);

    Answer<GotoArgs>([](GotoArgs& args) { args = {"2", true}; });
    EXPECT_EQ(dlg::RunGoto(ui, 2, lastBar), (GotoTarget{true, 2}));
    Answer<GotoArgs>([](GotoArgs& args) { args = {"2", true}; }, platform::Answer::Cancel);
    EXPECT_EQ(dlg::RunGoto(ui, 2, lastBar), std::nullopt);
    // Still one: neither the page entry nor the cancelled dialog asked for the last bar.
    EXPECT_EQ(barsAsked, 1);
}

} // namespace
} // namespace qs::test
