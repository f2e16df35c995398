/*
 * Checks how the data, music and program folders are worked out from the environment, a
 * user-dirs.dirs file and the running process. The fixture points HOME at a temporary folder and
 * clears two XDG variables, so the machine's own settings do not reach the expected values. Its
 * tests change the environment or the file and then ask the same XdgFolders object again, so an
 * answer must follow the current state. The parser is tested apart, on plain text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "platform/xdgfolders.h"
#include "testsupport/scopedenvironment.h"
#include "testsupport/tempfolder.h"

namespace platform {
namespace {

class XdgFoldersTest : public ::testing::Test {
protected:
    XdgFoldersTest()
    {
        env.Set("HOME", home.Path().string());
        env.Unset("XDG_DATA_HOME");
        env.Unset("XDG_CONFIG_HOME");
    }

    void WriteUserDirs(const std::filesystem::path& configFolder, const std::string& text)
    {
        std::filesystem::create_directories(configFolder);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the next lookup. A second call replaces the earlier text.
        std::ofstream(configFolder / "user-dirs.dirs") << text;
    }

    // Declared before env and so destroyed after it: the folder that HOME names outlasts the
    // changed environment.
    qs::test::TempFolder home;
    qs::test::ScopedEnvironment env;
    XdgFolders folders;
};

TEST_F(XdgFoldersTest, AppDataFolderFollowsXdgDataHomeWhenItIsAbsolute)
{
    EXPECT_EQ(folders.GetLocalAppDataFolder(), home / ".local" / "share");
    env.Set("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(folders.GetLocalAppDataFolder(), std::filesystem::path("/srv/data"));
    // A relative value is passed over, not resolved against the working folder, so the answer
    // returns to the default under HOME.
    env.Set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(folders.GetLocalAppDataFolder(), home / ".local" / "share");
}

TEST_F(XdgFoldersTest, MusicFolderComesFromUserDirsElseHomeMusic)
{
    EXPECT_EQ(folders.GetMusicFolder(), home / "Music");

    WriteUserDirs(home / ".config", "# written by xdg-user-dirs-update\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n");
    EXPECT_EQ(folders.GetMusicFolder(), home / "Musik");

    // The file under home still names Musik, so getting /mnt/songs shows that XDG_CONFIG_HOME
    // replaces ~/.config. The music line also comes second here, after another folder's.
    const qs::test::TempFolder config;
    env.Set("XDG_CONFIG_HOME", config.Path().string());
    WriteUserDirs(config.Path(), "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_MUSIC_DIR=\"/mnt/songs\"\n");
    EXPECT_EQ(folders.GetMusicFolder(), std::filesystem::path("/mnt/songs"));
}

TEST_F(XdgFoldersTest, UserDirsThatIsNoSmallRegularFileIsPassedOver)
{
    const auto config = home / ".config";
    const auto userDirs = config / "user-dirs.dirs";
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a file far larger than any user-dirs.dirs",
         [&] {
             WriteUserDirs(config, "XDG_MUSIC_DIR=\"$HOME/Musik\"\n");
             // Growing the file keeps its valid first line and pads with zero bytes. A lookup that
             // parsed it would answer Musik, so only turning the file down gives Music.
             std::filesystem::resize_file(userDirs, 1024 * 1024);
         }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(userDirs.c_str(), 0600), 0); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", userDirs); }},
    };
    std::filesystem::create_directories(config);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the last case's entry, since mkfifo and create_symlink fail on an existing name.
        // Removing a link leaves its target alone, and removing nothing, as in the first round, is
        // no error.
        std::filesystem::remove(userDirs);
        c.make();
        EXPECT_EQ(folders.GetMusicFolder(), home / "Music");
    }
}

TEST(XdgFoldersParse, MusicDirValues)
{
    const std::filesystem::path home = "/home/ann";
    // An empty expected path means that the text gives no usable music folder.
    const struct {
        const char* text;
        std::filesystem::path expected;
    } cases[] = {
        {"XDG_MUSIC_DIR=\"$HOME/Music\"", "/home/ann/Music"},
        {"  XDG_MUSIC_DIR=\"$HOME/My \\\"Tunes\\\"\"\r", "/home/ann/My \"Tunes\""},
        {"XDG_MUSIC_DIR=\"$HOME/\"", "/home/ann"},
        {"XDG_MUSIC_DIR=\"/data/music\"", "/data/music"},
        {"# XDG_MUSIC_DIR=\"/commented\"", ""},
        {"XDG_MUSIC_DIR=\"relative\"", ""},
        {"XDG_VIDEOS_DIR=\"$HOME/Videos\"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(XdgFolders::ParseMusicDir(c.text, home), c.expected) << c.text;
}

TEST(XdgFoldersProgram, ProgramFileIsThisTestExecutable)
{
    const auto program = XdgFolders().GetProgramFile();
    EXPECT_TRUE(program.is_absolute());
    // This is the name of the test binary, so the two must be changed together.
    EXPECT_EQ(program.filename(), "test_platform");
}

} // namespace
} // namespace platform
