#include "common/safefilewriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "testsupport/filebytes.h"
#include "testsupport/tempfolder.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

} // namespace

TEST(SafeFileWriter, CreatesAndReplacesFilesLeavingNoTemporary)
{
    qs::test::TempFolder folder;
    const auto target = folder / "song.qsw";

    ASSERT_TRUE(qs::SafeFileWriter::Write(target, [](std::ostream& out) { out << "first"; }));
    EXPECT_EQ(qs::test::ReadFileBytes(target), "first");

    ASSERT_TRUE(qs::SafeFileWriter::Write(target, [](std::ostream& out) { out << std::string(3, '\0') << "second"; }));
    EXPECT_EQ(qs::test::ReadFileBytes(target), std::string(3, '\0') + "second");
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"song.qsw"});
}

TEST(SafeFileWriter, FailedWriteKeepsTheOldFileAndRemovesTheTemporary)
{
    const std::vector<std::pair<std::string, qs::SafeFileWriter::Content>> failures{
        {"throws",
         [](std::ostream& out) {
             out << "partial";
             throw std::runtime_error("disk on fire");
         }},
        {"fails the stream",
         [](std::ostream& out) {
             out << "partial";
             out.setstate(std::ios::badbit);
         }},
    };
    for (const auto& [name, content] : failures) {
        SCOPED_TRACE(name);
        qs::test::TempFolder folder;
        const auto target = folder / "Quillstave.config";
        qs::test::WriteFileBytes(target, "old content");

        const auto result = qs::SafeFileWriter::Write(target, content);

        ASSERT_FALSE(result);
        EXPECT_NE(result.error().text.find(target.string()), std::string::npos) << result.error().text;
        EXPECT_EQ(qs::test::ReadFileBytes(target), "old content");
        EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"Quillstave.config"});
    }
}

TEST(SafeFileWriter, ExceptionsOfOtherKindsStillCleanUp)
{
    qs::test::TempFolder folder;
    EXPECT_THROW(qs::SafeFileWriter::Write(folder / "a.mid", [](std::ostream&) { throw 42; }), int);
    EXPECT_TRUE(Names(folder.Path()).empty());
}

TEST(SafeFileWriter, MissingFolderOrFolderAsTargetIsAnError)
{
    qs::test::TempFolder folder;
    fs::create_directory(folder / "taken");

    EXPECT_FALSE(qs::SafeFileWriter::Write(folder / "nowhere" / "a.qsw", [](std::ostream& out) { out << "x"; }));
    EXPECT_FALSE(qs::SafeFileWriter::Write(folder / "taken", [](std::ostream& out) { out << "x"; }));
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"taken"});
}

TEST(SafeFileWriter, KeepsPermissionsAndWritesThroughLinks)
{
    qs::test::TempFolder folder;
    const auto real = folder / "real.config";
    qs::test::WriteFileBytes(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, folder / "link.config");

    ASSERT_TRUE(qs::SafeFileWriter::Write(folder / "link.config", [](std::ostream& out) { out << "new"; }));

    EXPECT_TRUE(fs::is_symlink(folder / "link.config"));
    EXPECT_EQ(qs::test::ReadFileBytes(real), "new");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
