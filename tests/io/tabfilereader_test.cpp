/*
 * Writes chosen bytes to a list file in a temporary folder, reads them back through TabFileReader
 * and checks the lines or the error that comes out. A good header gives the lines after it, while
 * a wrong header or an unreadable path gives an error with its text. The last test carries the
 * lines on through CleanTabLines and ParseTabDefinitions, so it covers the whole path from file to
 * chord.
 */
#include <gtest/gtest.h>

#include "qscore/io/tabfilereader.h"
#include "qscore/song/tablines.h"
#include "testsupport/filebytes.h"
#include "testsupport/tempfolder.h"

namespace {

using Lines = std::vector<std::string>;

class TabFileReaderTest : public ::testing::Test {
protected:
    std::expected<Lines, qs::Error> Load(const std::string& bytes)
    {
        qs::test::WriteFileBytes(m_folder / "qs_tabs.lst", bytes);
        return qs::io::TabFileReader(m_folder / "qs_tabs.lst").LoadFile();
    }

    qs::test::TempFolder m_folder;
};

TEST_F(TabFileReaderTest, LinesAfterTheHeaderAsRead)
{
    struct Case {
        const char* bytes;
        Lines lines;
    };
    // Blank lines before the header are skipped and its case is ignored. After it, empty lines and
    // line ends go, but comments and the spaces around a text stay. A file that is empty or all
    // blank gives no lines and no error.
    const Case cases[] = {
        {"Quillstave Guitar Tab File\n[C]\n  C major  \n", {"[C]", "  C major  "}},
        {"\n  \r\nQUILLSTAVE GUITAR TAB FILE\r\n\r\n; note\r\n[C]\r\n", {"; note", "[C]"}},
        {"\n\n \n", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto lines = Load(c.bytes);
        ASSERT_TRUE(lines) << c.bytes;
        EXPECT_EQ(*lines, c.lines) << c.bytes;
    }
}

TEST_F(TabFileReaderTest, WrongHeaderOrMissingFile)
{
    // A comment may not come before the header: it is taken as the header and quoted in the error.
    const auto comment = Load("; first\nQuillstave Guitar Tab File\n");
    ASSERT_FALSE(comment);
    EXPECT_EQ(comment.error(),
              (qs::Error{1, "invalid guitar tab file; got ; first expected Quillstave Guitar Tab File"}));
    // Two spaces after the header are enough to refuse it.
    EXPECT_FALSE(Load("Quillstave Guitar Tab File  \n[C]\n"));

    // The second path is the folder itself, which exists but cannot be read as a list.
    for (const auto& path : {m_folder / "missing.lst", m_folder.Path()}) {
        const auto missing = qs::io::TabFileReader(path).LoadFile();
        ASSERT_FALSE(missing);
        EXPECT_TRUE(missing.error().text.starts_with("Failed to open file: " + path.string() + ": "))
            << missing.error().text;
    }
}

TEST_F(TabFileReaderTest, FileToChordDefinitions)
{
    // Kept in a string of its own because the top row must come back byte for byte.
    const std::string box = "\xD5\xCD\xD1\xCD\xB8";
    const auto lines = Load("Quillstave Guitar Tab File\r\n"
                            "; a chord\r\n"
                            "    [Am]\r\n"
                            "    A minor\r\n"
                            "    x o\r\n"
                            "    " +
                            box +
                            "\r\n"
                            "    \xB3 \xB3o\xB3\r\n");
    const auto defs = qs::ParseTabDefinitions(qs::CleanTabLines(lines));
    ASSERT_TRUE(defs);
    ASSERT_EQ(defs->size(), 1u);
    EXPECT_EQ(defs->front()->name, "Am");
    EXPECT_EQ(defs->front()->text, "A minor");
    EXPECT_EQ(std::string(defs->front()->top.data(), 5), box);
    // Only the line below the box counts as a row; the "x o" line and the box do not.
    EXPECT_EQ(defs->front()->rowCount, 1);
}

} // namespace
