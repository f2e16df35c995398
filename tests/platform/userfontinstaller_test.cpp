// The program's fonts copied into the user's fonts folder, where other
// programs find them, without spoiling a font the user keeps there.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/fontfamilyname.h"
#include "platform/userfontinstaller.h"
#include "testsupport/filebytes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/tinyfont.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using qs::test::ReadFileBytes;
using qs::test::TinyFontBytes;
using qs::test::WriteFileBytes;

// Hands the bytes over unsigned; converting a negative char keeps its bit pattern, so 0xE9 stays
// 0xE9.
std::string Family(const std::string& bytes)
{
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    return FontFamilyName(data);
}

TEST(FontFamilyName, IsTheNameTablesFamilyAndEmptyForWhatIsNoFont)
{
    const std::string font = TinyFontBytes("QSW Symbols");
    EXPECT_EQ(Family(font), "QSW Symbols");
    // The single byte E9 stands for U+00E9, which takes the two bytes C3 A9 in UTF-8.
    EXPECT_EQ(Family(TinyFontBytes("Caf\xE9")), "Caf\xC3\xA9") << "UTF-16 becomes UTF-8";
    // A collection whose first font lies beyond its end.
    const std::string collection = "ttcf" + std::string("\0\1\0\0\0\0\0\1\0\0\0\x10", 12);
    // The inputs run from empty through plain text to a font cut near its start and one lacking
    // its last four bytes. Their sizes differ, so the size printed on failure tells which one it
    // was.
    for (const std::string& broken : {std::string(), std::string("not a font at all"), font.substr(0, 30),
                                      font.substr(0, font.size() - 4), collection}) {
        EXPECT_EQ(Family(broken), "") << broken.size();
    }
}

// Sets up a program folder with two fonts and one other file, and the path of a user folder, anew
// for each test.
class UserFontInstallerTest : public ::testing::Test {
protected:
    UserFontInstallerTest()
    {
        fs::create_directories(program);
        // Only the parent is made: the user's fonts folder itself is left for Install to create,
        // or for a test to fill or block.
        fs::create_directories(user.parent_path());
        WriteFileBytes(program / "qswsymbols.ttf", TinyFontBytes("QSW Symbols", 2));
        WriteFileBytes(program / "ru3symbols2.ttf", TinyFontBytes("RU3 Symbols2", 2));
        WriteFileBytes(program / "README", "not a font");
    }

    // Sets the time relative to another file's, so that older and newer do not depend on when the
    // test runs.
    static void SetTime(const fs::path& file, const fs::path& like, std::chrono::hours shift)
    {
        fs::last_write_time(file, fs::last_write_time(like) + shift);
    }

    // Must stay declared before the two paths, which are initialised from it.
    qs::test::TempFolder temp;
    fs::path program = temp / "install" / "fonts";
    fs::path user = temp / "data" / "fonts";
};

TEST_F(UserFontInstallerTest, MissingFontsAreCopiedWithTheProgramsTimeAndOnlyOnce)
{
    const auto first = UserFontInstaller::Install(program, user);
    EXPECT_EQ(first.installed.size(), 2U);
    EXPECT_TRUE(first.leftAlone.empty());
    EXPECT_TRUE(first.failures.empty());
    EXPECT_EQ(ReadFileBytes(user / "qswsymbols.ttf"), ReadFileBytes(program / "qswsymbols.ttf"));
    // The copied time is what later runs compare: an equal time means the copy is not older and
    // needs no replacing.
    EXPECT_EQ(fs::last_write_time(user / "qswsymbols.ttf"), fs::last_write_time(program / "qswsymbols.ttf"));
    EXPECT_FALSE(fs::exists(user / "README")) << "only fonts";

    const auto again = UserFontInstaller::Install(program, user);
    EXPECT_TRUE(again.installed.empty());
    // A copy that is up to date is not reported at all; leftAlone is for files that were in the
    // way.
    EXPECT_TRUE(again.leftAlone.empty());
}

TEST_F(UserFontInstallerTest, OnlyAnOlderCopyOfTheSameFamilyIsReplaced)
{
    fs::create_directories(user);
    // An older copy of the program's own font.
    WriteFileBytes(user / "qswsymbols.ttf", TinyFontBytes("QSW Symbols", 1));
    SetTime(user / "qswsymbols.ttf", program / "qswsymbols.ttf", std::chrono::hours(-24));
    // The user's own font that happens to share a file name.
    const std::string own = TinyFontBytes("Granny's Hand");
    WriteFileBytes(user / "ru3symbols2.ttf", own);
    // Both files are now a day older than the program's, so the family name alone decides which
    // one is replaced.
    SetTime(user / "ru3symbols2.ttf", program / "ru3symbols2.ttf", std::chrono::hours(-24));

    const auto outcome = UserFontInstaller::Install(program, user);
    EXPECT_EQ(outcome.installed, std::vector<fs::path>{user / "qswsymbols.ttf"});
    EXPECT_EQ(outcome.leftAlone, std::vector<fs::path>{user / "ru3symbols2.ttf"});
    // The second argument makes the bytes differ within one family, so 2 here proves the program's
    // copy replaced copy 1.
    EXPECT_EQ(ReadFileBytes(user / "qswsymbols.ttf"), TinyFontBytes("QSW Symbols", 2));
    EXPECT_EQ(ReadFileBytes(user / "ru3symbols2.ttf"), own);

    // A newer copy, as a later version of the program left it, stays too.
    WriteFileBytes(user / "qswsymbols.ttf", TinyFontBytes("QSW Symbols", 3));
    SetTime(user / "qswsymbols.ttf", program / "qswsymbols.ttf", std::chrono::hours(24));
    EXPECT_TRUE(UserFontInstaller::Install(program, user).installed.empty());
    EXPECT_EQ(ReadFileBytes(user / "qswsymbols.ttf"), TinyFontBytes("QSW Symbols", 3));
}

TEST_F(UserFontInstallerTest, WhatCannotBeReadOrWrittenIsToldAndNothingThrows)
{
    // A missing source folder counts as one failure. The call must not leave a folder at the user
    // path either, or the file written there next could not be created.
    const auto none = UserFontInstaller::Install(temp / "no such folder", user);
    EXPECT_TRUE(none.installed.empty());
    EXPECT_EQ(none.failures.size(), 1U);

    // A file where the fonts folder should be.
    WriteFileBytes(user, "in the way");
    const auto blocked = UserFontInstaller::Install(program, user);
    EXPECT_TRUE(blocked.installed.empty());
    // One failure for each font, so the first does not end the run.
    EXPECT_EQ(blocked.failures.size(), 2U);
    EXPECT_EQ(ReadFileBytes(user), "in the way");
}

} // namespace
} // namespace platform
