/*
 * Checks the shortening of paths to a limit of 25 characters, the test for write permission and
 * the making of a file that is not there yet, the last two on real files in a temporary folder.
 */
#include "qscore/base/names/pathutils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "testsupport/tempfolder.h"

namespace fs = std::filesystem;

TEST(AbbreviatePath, ShortensLongPathsAroundTheirSeparators)
{
    // Up to 25 characters stay as they are. A longer path keeps its first part and its file name
    // around the dots; where that does not fit, three dots and its last 22 characters make 25.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"C:\\music\\short.qsw", "C:\\music\\short.qsw"},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwxy"},
        {"abcdefghijklmnopqrstuvwxyz", "...efghijklmnopqrstuvwxyz"},
        {"C:\\Users\\someone\\Music\\song.qsw", "C:\\...\\song.qsw"},
        {"/home/someone/Music/Quillstave/song.qsw", "/.../song.qsw"},
        {"home/someone/Music/Quillstave/song.qsw", "home/.../song.qsw"},
        {"C:\\averyveryverylongfilename.qsw", "...ryverylongfilename.qsw"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(qs::AbbreviatePath(path), expected) << path;
    }
    // Counted in characters: 25 two-byte letters are short enough, and a cut
    // never splits one.
    std::string umlauts;
    for (int i = 0; i < 26; ++i) {
        umlauts += "\xC3\xBC";
    }
    EXPECT_EQ(qs::AbbreviatePath(umlauts.substr(0, 50)), umlauts.substr(0, 50));
    // The last 22 letters are 44 bytes; as all the letters are alike, taking them from the front
    // gives the same text.
    EXPECT_EQ(qs::AbbreviatePath(umlauts), "..." + umlauts.substr(0, 44));
}

TEST(PathUtils, IsWritableLooksAtTheOwnersWritePermission)
{
    qs::test::TempFolder folder;
    const auto file = folder / "song.qsw";
    // A file that does not exist yet counts as writable.
    EXPECT_TRUE(qs::IsWritable(file));

    std::ofstream(file) << "x";
    EXPECT_TRUE(qs::IsWritable(file));
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_FALSE(qs::IsWritable(file));
}

TEST(PathUtils, CreateFileIfMissingNeverTruncates)
{
    qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.config";
    qs::CreateFileIfMissing(file);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 0u);

    std::ofstream(file) << "kept";
    qs::CreateFileIfMissing(file);
    EXPECT_EQ(fs::file_size(file), 4u);
}
