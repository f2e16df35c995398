/*
 * These tests put a configuration file on disk in a temporary folder, load it into a store and
 * check both what the store then holds and which files are left. Loading either replaces the
 * store's contents or fails and leaves them alone, so several tests plant Old.Value first and look
 * for it afterwards. A missing file counts as success with an empty result, while damaged, nested
 * or oversized files are errors. Saving is covered by one round trip whose bytes are compared
 * exactly.
 */
#include "qscore/context/configfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "qscore/context/config.h"
#include "testsupport/filebytes.h"
#include "testsupport/tempfolder.h"

namespace fs = std::filesystem;

TEST(ConfigFile, SavesAndLoadsBack)
{
    qs::test::TempFolder folder;
    const auto path = folder / "Quillstave.config";
    qs::Config written(nullptr);
    written.SetInt("Play.Device", 2);

    ASSERT_TRUE(qs::SaveConfigFile(written, path));
    // The dotted key turns into nesting: Play becomes a section and Device an entry in it,
    // indented by four spaces. Comparing bytes also fixes the line ends and the final newline.
    EXPECT_EQ(qs::test::ReadFileBytes(path), "Play\n{\n    Device 2\n}\n");

    qs::Config read(nullptr);
    ASSERT_TRUE(qs::LoadConfigFile(read, path));
    EXPECT_EQ(read.GetInt("Play.Device", 0), 2);
}

TEST(ConfigFile, MissingFileIsAnEmptyConfiguration)
{
    qs::test::TempFolder folder;
    qs::Config config(nullptr);
    // Without an old value the test could not tell a load that empties the store from one that
    // does nothing.
    config.SetInt("Old.Value", 1);

    ASSERT_TRUE(qs::LoadConfigFile(config, folder / "Quillstave.config"));
    EXPECT_EQ(config.GetInt("Old.Value", 0), 0);
    EXPECT_FALSE(fs::exists(folder / "Quillstave.config"));
}

TEST(ConfigFile, LoadingAtStartUpRemovesWhatKilledSavesLeftBeside)
{
    qs::test::TempFolder folder;
    const auto path = folder / "Quillstave.config";
    qs::test::WriteFileBytes(path, "Play\n{\n    Device 2\n}\n");
    const auto left = folder / ".Quillstave.config.00000000deadbeef.tmp";
    qs::test::WriteFileBytes(left, "Play\n{\n");
    // Writing the file set its time to now, so the age has to be set after the write. Two hours
    // makes it look like the remains of a save that is no longer running.
    fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(2));
    // Same pattern, digits and age, but made for another file name, so the clean-up has to match
    // the name of the configuration file as well.
    const auto unrelated = folder / ".Quillstave.log.00000000deadbeef.tmp";
    qs::test::WriteFileBytes(unrelated, "kept");
    fs::last_write_time(unrelated, fs::file_time_type::clock::now() - std::chrono::hours(2));

    qs::Config config(nullptr);
    ASSERT_TRUE(qs::LoadConfigFile(config, path));
    EXPECT_EQ(config.GetInt("Play.Device", 0), 2);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(unrelated));
}

TEST(ConfigFile, UnreadableFileIsKeptAsBadAndReported)
{
    qs::test::TempFolder folder;
    const auto path = folder / "Quillstave.config";
    // The closing brace is missing, which makes the text unreadable although the Device line
    // itself is whole.
    const std::string damaged = "Play\n{\n    Device 2\n";
    qs::test::WriteFileBytes(path, damaged);
    qs::Config config(nullptr);
    config.SetInt("Old.Value", 1);

    const auto result = qs::LoadConfigFile(config, path);

    ASSERT_FALSE(result);
    EXPECT_NE(result.error().text.find("Quillstave.config.bad"), std::string::npos) << result.error().text;
    EXPECT_EQ(qs::BadConfigFilePath(path), folder / "Quillstave.config.bad");
    EXPECT_EQ(qs::test::ReadFileBytes(folder / "Quillstave.config.bad"), damaged);
    // The bad file is copied, not moved, so the damaged bytes must be found under both names.
    EXPECT_EQ(qs::test::ReadFileBytes(path), damaged);
    EXPECT_EQ(config.GetInt("Old.Value", 0), 1);
}

TEST(ConfigFile, AFolderInPlaceOfTheFileIsAnErrorNotAnEmptyConfiguration)
{
    qs::test::TempFolder folder;
    fs::create_directory(folder / "Quillstave.config");
    qs::Config config(nullptr);
    EXPECT_FALSE(qs::LoadConfigFile(config, folder / "Quillstave.config"));
}

// The configuration is one file: an #include would be followed to whatever it
// names, a pipe that start-up waits on for ever or a device read without end.
// Such a file, like one nested deeper than the program writes, is refused and
// kept as it was.
TEST(ConfigFile, AnIncludeOrADeepNestingIsRefusedAndTheFileKept)
{
    qs::test::TempFolder folder;
    const auto included = folder / "other.config";
    qs::test::WriteFileBytes(included, "Extra\n{\n    Key 1\n}\n");
    std::string deep;
    // The braces balance, 100,000 opened and as many closed, so the depth is the one thing to
    // object to.
    for (int i = 0; i < 100'000; ++i) deep += "a {\n";
    for (int i = 0; i < 100'000; ++i) deep += "}\n";
    // The second text hides its include behind a valid section, with spaces before and after the #
    // sign. A check of the first line, or for the exact word #include, would let it through.
    const std::string files[] = {
        "#include \"" + included.string() + "\"\n",
        "Play\n{\n    Device 2\n}\n   #  include \"" + included.string() + "\"\n",
        deep,
    };
    for (const auto& bytes : files) {
        // The nested text is 600,000 bytes long, so the trace shows no more than its first 60.
        SCOPED_TRACE(bytes.substr(0, 60));
        const auto path = folder / "Quillstave.config";
        qs::test::WriteFileBytes(path, bytes);
        qs::Config config(nullptr);
        config.SetInt("Old.Value", 1);

        const auto result = qs::LoadConfigFile(config, path);

        ASSERT_FALSE(result);
        EXPECT_EQ(config.GetInt("Extra.Key", 0), 0);
        EXPECT_EQ(config.GetInt("Old.Value", 0), 1);
        EXPECT_EQ(qs::test::ReadFileBytes(path), bytes);
        // The rounds share one folder, so the copy kept from the round before must be replaced by
        // the new bytes.
        EXPECT_EQ(qs::test::ReadFileBytes(folder / "Quillstave.config.bad"), bytes);
    }
}

// A huge file (a gigabyte of NUL bytes took six times that in memory) is
// refused by its size before any of it is read, told with its size, and kept
// as it was: not copied, and never saved over.
TEST(ConfigFile, AFileOverTheLimitIsRefusedUnread)
{
    qs::test::TempFolder folder;
    const auto path = folder / "Quillstave.config";
    qs::test::WriteFileBytes(path, "Play\n{\n    Device 2\n}\n");
    // Growing the file pads it with zero bytes after the valid text, one byte past the limit.
    fs::resize_file(path, qs::kLargestConfigFileBytes + 1);
    qs::Config config(nullptr);
    config.SetInt("Old.Value", 1);

    const auto result = qs::LoadConfigFile(config, path);

    ASSERT_FALSE(result);
    EXPECT_NE(result.error().text.find(std::to_string(qs::kLargestConfigFileBytes + 1) + " bytes"), std::string::npos)
        << result.error().text;
    EXPECT_EQ(config.GetInt("Old.Value", 0), 1);
    // The file still begins with a readable Device 2, so 0 here shows that this part was not
    // loaded either.
    EXPECT_EQ(config.GetInt("Play.Device", 0), 0);
    EXPECT_FALSE(fs::exists(folder / "Quillstave.config.bad"));
    EXPECT_EQ(fs::file_size(path), qs::kLargestConfigFileBytes + 1);
}
