#include <gtest/gtest.h>

#include "qscore/song/tablines.h"

namespace {

using Lines = std::vector<std::string>;

// The box corner and the vertical string line of the list's code page.
const std::string kBox = "\xD5\xCD\xD1\xCD\xD1\xCD\xD1\xCD\xD1\xCD\xB8";
const std::string kRow1 = "\xB3 \xB3o\xB3";
const std::string kRow2 = "\xB3\xB3\xB3";

TEST(CleanTabLines, DropsBlankAndCommentLinesAndTrimsTheEnds)
{
    const qs::TabLines in = Lines{"[C]\r", "\t", "; comment", "  ;also", "x o o \f", "", "\v"};
    const auto out = qs::CleanTabLines(in);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, (Lines{"[C]", "x o o"}));
}

// An indented list: each block moves left by the column of its grid rows, so
// its lines keep their places against each other; a string-marker line whose
// first string is unmarked (a blank) keeps its marks over their strings. A
// block without rows takes the column of the block before; a line indented
// less than the column, and a name line, lose only their blanks. Each line
// trimmed on its own moved such marks one string to the left.
TEST(CleanTabLines, ABlockMovesLeftByTheColumnOfItsGrid)
{
    const qs::TabLines in = Lines{
        "  [Cmaj7]",  "    C major seven", "   x..o.",    "  " + kBox,    "  " + kRow1, "  " + kRow2 + "  ", "[D]",
        "    D",      "     xo..",         "    " + kBox, "    " + kRow1, "      [Em]", "       E minor",    "  o...",
        "    " + kBox};
    const auto out = qs::CleanTabLines(in);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, (Lines{"[Cmaj7]", "  C major seven", " x..o.", kBox, kRow1, kRow2, "[D]", "D", " xo..", kBox, kRow1,
                           "[Em]", "   E minor", "o...", kBox}));

    const auto defs = qs::ParseTabDefinitions(*out);
    ASSERT_TRUE(defs);
    ASSERT_EQ(defs->size(), 3u);
    EXPECT_EQ(defs->front()->name, "Cmaj7");
    EXPECT_EQ(std::string(defs->front()->marks.data(), 6), " x..o.");
    EXPECT_EQ(std::string((*defs)[1]->marks.data(), 6), " xo.. ");
    EXPECT_EQ(defs->front()->rowCount, 2);
    using Cell = qs::GuitarTabDefinition::Cell;
    EXPECT_EQ(defs->front()->cells, (std::vector<Cell>{{0x01, ' '}, {0x03, 'o'}}));
}

TEST(TabLines, ReadErrorsPassThroughUnchanged)
{
    const qs::TabLines failed = qs::ErrorResult("Failed to open file: x");
    EXPECT_EQ(qs::CleanTabLines(failed), failed);
    const auto parsed = qs::ParseTabDefinitions(failed);
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error(), failed.error());
}

TEST(ParseTabDefinitions, OneBlockMakesOneChordWithItsRows)
{
    const auto defs = qs::ParseTabDefinitions(Lines{"[[C]]", "C major", "x o o", kBox, kRow1, kRow2});
    ASSERT_TRUE(defs);
    ASSERT_EQ(defs->size(), 1u);
    const auto& c = *defs->front();
    EXPECT_EQ(c.name, "C");
    EXPECT_EQ(c.text, "C major");
    // The string-marker line is kept, so the diagram shows the open and unplayed strings.
    EXPECT_EQ(std::string(c.marks.data(), 6), "x o o ");
    EXPECT_EQ(std::string(c.top.data(), 6), kBox.substr(0, 6));
    EXPECT_EQ(c.rowCount, 2);
    using Cell = qs::GuitarTabDefinition::Cell;
    // Row 0: the blank at column 1 and the "o" at column 3; row 1 has only string lines.
    EXPECT_EQ(c.cells, (std::vector<Cell>{{0x01, ' '}, {0x03, 'o'}}));
}

TEST(ParseTabDefinitions, BlocksWithoutBoxOrNameMakeNothing)
{
    const auto defs = qs::ParseTabDefinitions(Lines{
        kBox, kRow1,                               // a box before any name
        "[Dm]", "Dm", "x x o",                     // no box: no chord
        "[G]", "x o o", "\xD5short",               // no title line
        "[E]", "E", "o", kBox, kRow1, kBox, kRow2, // a second box in a block makes no second chord
        "",                                        // an empty (uncleaned) line is an empty row
    });
    ASSERT_TRUE(defs);
    ASSERT_EQ(defs->size(), 2u);
    EXPECT_EQ((*defs)[0]->name, "G");
    EXPECT_EQ((*defs)[0]->text, ""); // not the title of the block before
    EXPECT_EQ(std::string((*defs)[0]->top.data(), 6), "\xD5short");
    EXPECT_EQ(std::string((*defs)[0]->marks.data(), 6), "x o o ");
    EXPECT_EQ((*defs)[1]->name, "E");
    EXPECT_EQ(std::string((*defs)[1]->marks.data(), 6), "o     "); // not the marks of the block before
    EXPECT_EQ((*defs)[1]->rowCount, 3);
}

TEST(GuitarTabDefinition, GridStopsAtSixteenColumnsAndRows)
{
    qs::GuitarTabDefinition def("A", "", "\xD5");
    EXPECT_EQ(std::string(def.top.data(), 6), "\xD5     ");
    def.AddRowFromText(std::string(20, 'x'));
    EXPECT_EQ(def.cells.size(), 16u);
    EXPECT_EQ(def.cells.back().place, 0x0F);
    for (int i = 1; i < 18; ++i) def.AddRowFromText("x");
    EXPECT_EQ(def.rowCount, 18);
    EXPECT_EQ(def.cells.size(), 31u);
    EXPECT_EQ(def.cells.back().place, 0xF0);
}

} // namespace
