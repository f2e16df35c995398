/*
 * Checks that SafeFileWriter::Write either puts the whole new content in place or leaves what
 * stood there untouched, with no temporary of its own behind. Each test makes a TempFolder, hands
 * Write a callback that fills a stream, then looks at the returned result, at the target's bytes
 * or at the names left in the folder. Failure comes from the callback, from a full disk or from a
 * target that must not be replaced. The targets are real files, links and pipes, so the tests need
 * a POSIX file system.
 */
#include "common/safefilewriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

#include "testsupport/filebytes.h"
#include "testsupport/fulldisk.h"
#include "testsupport/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// directory_iterator passes over "." and ".." but does report other names with a leading dot, so
// hidden temporaries show up here. The set makes the comparison independent of the order in which
// the system lists entries.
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

    // The three NUL bytes in front show that content is taken by its length: 3 + 6 = 9 bytes must
    // arrive, where anything that stopped at a NUL would store none.
    ASSERT_TRUE(qs::SafeFileWriter::Write(target, [](std::ostream& out) { out << std::string(3, '\0') << "second"; }));
    EXPECT_EQ(qs::test::ReadFileBytes(target), std::string(3, '\0') + "second");
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"song.qsw"});
}

TEST(SafeFileWriter, FailedWriteKeepsTheOldFileAndRemovesTheTemporary)
{
    // A callback can fail by throwing or by leaving its stream bad without a word. Both write
    // "partial" first, so that a writer working directly on the target would already have spoiled
    // "old content".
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
        // The message must name the target the caller asked for, since that is the path the user
        // knows, not the temporary's.
        EXPECT_NE(result.error().text.find(target.string()), std::string::npos) << result.error().text;
        EXPECT_EQ(qs::test::ReadFileBytes(target), "old content");
        EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"Quillstave.config"});
    }
}

// A disk that fills up is told by the system's reason, so the user knows to
// make room, not by a bare "write error"; also when the content throws on its
// failed stream, as the configuration's does.
TEST(SafeFileWriter, AFullDiskIsToldByTheSystemsReason)
{
    // 1 MiB, 1,048,576 bytes, is far more than the 4096 given to FullDisk below, so the content
    // cannot fit.
    const std::string big(std::size_t{1} << 20, 'x');
    const std::vector<std::pair<std::string, qs::SafeFileWriter::Content>> contents{
        {"writes on", [&](std::ostream& out) { out << big; }},
        {"throws",
         [&](std::ostream& out) {
             out << big;
             if (!out) throw std::runtime_error("write error");
         }},
    };
    for (const auto& [name, content] : contents) {
        SCOPED_TRACE(name);
        qs::test::TempFolder folder;
        const auto target = folder / "song.qsw";
        qs::test::WriteFileBytes(target, "old content");
        // Declared outside the block so that it outlives the FullDisk. A default
        // std::expected<void, ...> holds success, so the check for failure below passes only if
        // Write really returned an error.
        std::expected<void, qs::Error> result;
        {
            // The inner block ends the FullDisk's life before the checks read the target and list
            // the folder.
            const qs::test::FullDisk full(4096);
            result = qs::SafeFileWriter::Write(target, content);
        }
        ASSERT_FALSE(result);
        // The whole text is compared, so in the throwing case the callback's own "write error" may
        // not replace or join the system's reason.
        EXPECT_EQ(result.error().text, "cannot write " + target.string() + ": " + std::strerror(EFBIG));
        EXPECT_EQ(qs::test::ReadFileBytes(target), "old content");
        EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"song.qsw"});
    }
}

// An int is not a std::exception, so a handler for that type alone would miss it. Write must
// remove its temporary and let the value through to the caller, unlike the std::runtime_error
// above, which comes back as an error result.
TEST(SafeFileWriter, ExceptionsOfOtherKindsStillCleanUp)
{
    qs::test::TempFolder folder;
    EXPECT_THROW(qs::SafeFileWriter::Write(folder / "a.mid", [](std::ostream&) { throw 42; }), int);
    EXPECT_TRUE(Names(folder.Path()).empty());
}

// Write does not create a missing parent folder, and it does not put a file in the place of a
// folder. The last check shows both: "nowhere" has not appeared and "taken" is the single name
// left.
TEST(SafeFileWriter, MissingFolderOrFolderAsTargetIsAnError)
{
    qs::test::TempFolder folder;
    fs::create_directory(folder / "taken");

    EXPECT_FALSE(qs::SafeFileWriter::Write(folder / "nowhere" / "a.qsw", [](std::ostream& out) { out << "x"; }));
    EXPECT_FALSE(qs::SafeFileWriter::Write(folder / "taken", [](std::ostream& out) { out << "x"; }));
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"taken"});
}

TEST(SafeFileWriter, APipeIsNeverReplacedNamedOrThroughALink)
{
    qs::test::TempFolder folder;
    const auto pipe = folder / "pipe.qsw";
    // Nothing reads from this pipe, so a plain blocking open for writing would hang the test
    // instead of failing it. The target's kind has to be found out before it is opened that way.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, folder / "link.qsw");

    for (const char* name : {"pipe.qsw", "link.qsw"}) {
        SCOPED_TRACE(name);
        const auto result = qs::SafeFileWriter::Write(folder / name, [](std::ostream& out) { out << "song"; });
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().text.find("not a regular file"), std::string::npos) << result.error().text;
    }
    // A rename onto the path would have succeeded and left a regular file there, so the kind is
    // checked as well as the names.
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"link.qsw", "pipe.qsw"}));
}

TEST(SafeFileWriter, KeepsPermissionsAndWritesThroughLinks)
{
    qs::test::TempFolder folder;
    const auto real = folder / "real.config";
    qs::test::WriteFileBytes(real, "old");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so the final
    // check can tell kept permissions from fresh ones.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, folder / "link.config");

    ASSERT_TRUE(qs::SafeFileWriter::Write(folder / "link.config", [](std::ostream& out) { out << "new"; }));

    // Renaming a temporary onto the link's own path would turn the link into a regular file and
    // leave real.config at "old". The link must be resolved first and its target replaced.
    EXPECT_TRUE(fs::is_symlink(folder / "link.config"));
    EXPECT_EQ(qs::test::ReadFileBytes(real), "new");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

namespace {

// A file as an interrupted write leaves it, last changed an hour ago or just now.
void LeaveTemporary(const fs::path& path, bool old)
{
    qs::test::WriteFileBytes(path, "half a song");
    if (old) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

} // namespace

TEST(SafeFileWriter, AWriteRemovesOnlyItsOwnStaleTemporariesForThatTarget)
{
    qs::test::TempFolder folder;
    const auto target = folder / "song.qsw";
    // Only this one must go: a dot, the target's full name, a dot, sixteen lower-case hex digits
    // and ".tmp", and an hour old. Each of the others misses one condition: the second is fresh,
    // the third belongs to other.qsw, the fourth has upper-case digits, the fifth has no digits
    // and the last lacks the leading dot.
    LeaveTemporary(folder / ".song.qsw.0123456789abcdef.tmp", true);
    LeaveTemporary(folder / ".song.qsw.fedcba9876543210.tmp", false); // a write still running elsewhere
    LeaveTemporary(folder / ".other.qsw.0123456789abcdef.tmp", true);
    LeaveTemporary(folder / ".song.qsw.0123456789ABCDEF.tmp", true);
    LeaveTemporary(folder / ".song.qsw.tmp", true);
    LeaveTemporary(folder / "song.qsw.0123456789abcdef.tmp", true);

    ASSERT_TRUE(qs::SafeFileWriter::Write(target, [](std::ostream& out) { out << "whole"; }));

    EXPECT_EQ(
        Names(folder.Path()),
        (std::set<std::string>{"song.qsw", ".song.qsw.fedcba9876543210.tmp", ".other.qsw.0123456789abcdef.tmp",
                               ".song.qsw.0123456789ABCDEF.tmp", ".song.qsw.tmp", "song.qsw.0123456789abcdef.tmp"}));
}

TEST(SafeFileWriter, AWriteProtectedFileIsNeverReplaced)
{
    qs::test::TempFolder folder;
    const auto target = folder / "song.qsw";
    qs::test::WriteFileBytes(target, "kept");
    fs::create_symlink(target, folder / "link.qsw");
    // Only the permissions decide: a process that may write anything is refused too.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(qs::SafeFileWriter::IsWriteProtected(target));

    // The link is tried too because the permissions that count are those of the file it leads to.
    for (const auto& path : {target, folder / "link.qsw"}) {
        const auto result = qs::SafeFileWriter::Write(path, [](std::ostream& out) { out << "new"; });
        ASSERT_FALSE(result) << path;
        EXPECT_NE(result.error().text.find("write-protected"), std::string::npos) << result.error().text;
    }
    EXPECT_EQ(qs::test::ReadFileBytes(target), "kept");
    // Renaming over a file needs write permission on the folder, not on the file, so the system
    // itself would not stop the replacement. Write has to refuse by its own check, before anything
    // is left behind.
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"song.qsw", "link.qsw"}));

    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(qs::SafeFileWriter::IsWriteProtected(target));
    // A path with no file yet does not count as protected, or a first save could never succeed.
    EXPECT_FALSE(qs::SafeFileWriter::IsWriteProtected(folder / "not there yet.qsw"));
    EXPECT_TRUE(qs::SafeFileWriter::Write(target, [](std::ostream& out) { out << "new"; }));
    EXPECT_EQ(qs::test::ReadFileBytes(target), "new");
}
