/*
 * Feeds list texts to SupportListReader and checks the names and errors that come back. A list is
 * a title line, a blank line and then one name a line; the result starts as the numbers 0 to count
 * - 1, and names read replace them by position. MergeSupportLists then lays a user's list over a
 * base list.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "qscore/context/supportlistreader.h"

namespace {

using qs::io::SupportListReader;

struct Read {
    std::vector<std::string> names;
    std::vector<std::string> errors;
};

// The errors arrive through the callback while Read runs, the names only when it returns.
Read ReadList(const std::string& text, int count = 128)
{
    std::istringstream in(text);
    Read result;
    result.names = SupportListReader(in, count, "Quillstave Patch File", [&](const std::string& message) {
                       result.errors.push_back(message);
                   }).Read();
    return result;
}

// The end is left out: Lines(0, 100) stops at "Name 99".
std::string Lines(int from, int to)
{
    std::string text;
    for (int i = from; i < to; ++i) text += "Name " + std::to_string(i) + "\n";
    return text;
}

TEST(SupportListReader, ReadsEntriesAfterTitleAndBlankLine)
{
    // The title matches in any case and without its carriage return, and a line of blanks counts
    // as the blank line.
    const auto read = ReadList("quillstave patch file\r\n \t\r\nPiano\r\n\n  Organ  \n   \n");
    EXPECT_TRUE(read.errors.empty());
    ASSERT_EQ(read.names.size(), 128U);
    EXPECT_EQ(read.names[0], "Piano");
    EXPECT_EQ(read.names[1], "1"); // an empty line keeps the number
    EXPECT_EQ(read.names[2], "Organ");
    EXPECT_EQ(read.names[3], ""); // blanks only: an empty name
    EXPECT_EQ(read.names[127], "127");
}

TEST(SupportListReader, KeepsExactlyCountEntries)
{
    const auto longList = ReadList("Quillstave Patch File\n\n" + Lines(0, 130));
    EXPECT_EQ(longList.names.size(), 128U);
    EXPECT_EQ(longList.names[127], "Name 127");
    const auto shortList = ReadList("Quillstave Patch File\n\n" + Lines(0, 100));
    EXPECT_EQ(shortList.names[99], "Name 99");
    EXPECT_EQ(shortList.names[100], "100");
}

TEST(SupportListReader, ReportsWrongHeaderOrMissingBlankOnceAndKeepsNumbers)
{
    // The space after the title is enough to refuse it; no name is then read, so entry 0 stays
    // "0".
    const auto header = ReadList("Quillstave Patch File \n\nPiano\n");
    EXPECT_EQ(header.errors, std::vector<std::string>{"expected header line Quillstave Patch File"});
    EXPECT_EQ(header.names[0], "0");
    const auto blank = ReadList("Quillstave Patch File\nPiano\nOrgan\n");
    EXPECT_EQ(blank.errors, std::vector<std::string>{"expected blank line"});
    EXPECT_EQ(blank.names[1], "1");
    EXPECT_EQ(ReadList("").names, qs::io::NumberedSupportList(128));
}

TEST(SupportListReader, MergeKeepsBaseWhereUserEntryIsEmptyOrDigits)
{
    const auto base = ReadList("Quillstave Patch File\n\n" + Lines(0, 128)).names;
    // The entries read are "0" (kept by the empty line), "17", "My Harp" and "". The 17 stands at
    // position 1, so any digits yield to the base name, not just the entry's own number.
    const auto user = ReadList("Quillstave Patch File\n\n\n17\nMy Harp\n  \n").names;
    const auto merged = qs::io::MergeSupportLists(base, user);
    ASSERT_EQ(merged.size(), 128U);
    EXPECT_EQ(merged[0], "Name 0");
    EXPECT_EQ(merged[1], "Name 1");
    EXPECT_EQ(merged[2], "My Harp");
    EXPECT_EQ(merged[3], "Name 3");
}

} // namespace
