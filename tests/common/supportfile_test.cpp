// Support files are read whole only when small, and a bad line is quoted
// short enough for a message box, never split inside a character.
#include "common/supportfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/filebytes.h"
#include "testsupport/tempfolder.h"

namespace {

TEST(SupportFile, ALongLineIsQuotedByItsStartCutBetweenCharacters)
{
    const std::string eighty(qs::kQuotedLineBytes, 'a');
    struct Case {
        std::string line;
        std::string quoted;
    };
    // "é" is two bytes: one that would straddle the 80th byte is left out whole.
    const Case cases[] = {
        {"[C major]", "[C major]"},
        {eighty, eighty},
        {eighty + "b", eighty + "..."},
        {std::string(79, 'a') + "\xC3\xA9" + "tail", std::string(79, 'a') + "..."},
        {std::string(1'000'000, 'x'), std::string(qs::kQuotedLineBytes, 'x') + "..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qs::QuoteLine(c.line), c.quoted) << c.line.substr(0, 90);
    }
}

TEST(SupportFile, AFileOverTheLimitIsRefusedByItsSizeUnread)
{
    qs::test::TempFolder folder;
    const auto path = folder / "qs_tabs.lst";
    qs::test::WriteFileBytes(path, "Quillstave Guitar Tab File\n");
    ASSERT_EQ(qs::ReadSupportFile(path).value_or(""), "Quillstave Guitar Tab File\n");

    std::filesystem::resize_file(path, qs::kLargestSupportFileBytes + 1);
    const auto refused = qs::ReadSupportFile(path);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text.find(std::to_string(qs::kLargestSupportFileBytes + 1) + " bytes"), std::string::npos)
        << refused.error().text;
    std::filesystem::resize_file(path, qs::kLargestSupportFileBytes);
    EXPECT_TRUE(qs::ReadSupportFile(path));
}

} // namespace
