// Files made for one run in the folder every user writes to: the user's
// alone, never one that was there before, and none left empty at the end.
#include "common/privatetempfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "testsupport/tempfolder.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// The system's temporary folder is the test's own while it lives.
class PrivateTempFileTest : public ::testing::Test {
protected:
    PrivateTempFileTest()
    {
        if (const char* old = std::getenv("TMPDIR")) m_oldTmpDir = old;
        ::setenv("TMPDIR", folder.Path().c_str(), 1);
    }
    ~PrivateTempFileTest() override
    {
        if (m_oldTmpDir.empty()) {
            ::unsetenv("TMPDIR");
        } else {
            ::setenv("TMPDIR", m_oldTmpDir.c_str(), 1);
        }
    }

    test::TempFolder folder;

private:
    std::string m_oldTmpDir;
};

TEST_F(PrivateTempFileTest, AnEmptyLogIsRemovedAtTheEndAndAWrittenOneKept)
{
    const auto empty = MakePrivateTempFile("smf2pdf", ".log");
    const auto written = MakePrivateTempFile("smf2pdf", ".log");
    ASSERT_TRUE(empty && written);
    EXPECT_EQ(empty->parent_path(), folder.Path());
    EXPECT_EQ(fs::status(*empty).permissions() & fs::perms::all, kOwnerOnly);
    std::ofstream(*written) << "a record\n";
    // Not made here: never removed, empty or not.
    std::ofstream(folder / "other.log").flush();

    RemoveEmptyPrivateTempFiles();

    EXPECT_FALSE(fs::exists(*empty));
    EXPECT_TRUE(fs::exists(*written));
    EXPECT_TRUE(fs::exists(folder / "other.log"));
}

TEST_F(PrivateTempFileTest, APrivateFileIsMadeNewAndNeverOverWhatStandsThere)
{
    ASSERT_TRUE(MakePrivateFile(folder / "mine.qs"));
    EXPECT_EQ(fs::status(folder / "mine.qs").permissions() & fs::perms::all, kOwnerOnly);

    std::ofstream(folder / "theirs.qs") << "kept";
    fs::create_symlink(folder / "theirs.qs", folder / "link.qs");
    for (const char* name : {"mine.qs", "theirs.qs", "link.qs"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(MakePrivateFile(folder / name));
    }
    std::ifstream in(folder / "theirs.qs");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

} // namespace
} // namespace qs
