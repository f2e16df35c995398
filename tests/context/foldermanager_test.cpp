#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/foldermanager.h"
#include "testsupport/fakeosspecific.h"
#include "testsupport/logcapture.h"
#include "testsupport/tempfolder.h"

namespace {

namespace fs = std::filesystem;

class FolderManagerTest : public ::testing::Test {
protected:
    FolderManagerTest()
    {
        os.appData = temp / "data";
        os.music = temp / "Music";
        os.program = temp / "X" / "bin" / "Release" / "quillstave";
        fs::create_directories(os.program.parent_path());
    }

    qs::test::TempFolder temp;
    qs::test::FakeOSSpecific os;
    qs::test::RecordingUserInteraction user{os};
    qs::io::FolderManager folders{os, user, os.program};
    qs::Notifier notifier;
    qs::Config config{&notifier};
};

TEST_F(FolderManagerTest, BaseFolderIsTheFirstWithSupportUpToTheGrandparent)
{
    EXPECT_EQ(folders.FindBaseFolder(), temp / "X");
    fs::create_directories(temp / "X" / "bin" / "support");
    EXPECT_EQ(folders.FindBaseFolder(), temp / "X" / "bin");
    fs::create_directories(temp / "X" / "bin" / "Release" / "support");
    EXPECT_EQ(folders.FindBaseFolder(), temp / "X" / "bin" / "Release");
}

TEST_F(FolderManagerTest, SetupMakesTheUserFoldersAndFindsTheTemplate)
{
    fs::create_directories(os.music / "Quillstave" / "Templates");
    std::ofstream(os.music / "Quillstave" / "Templates" / "qs.qsw") << "t";
    folders.Setup(config);
    EXPECT_EQ(folders.GetSupportFolder(), temp / "X" / "support");
    EXPECT_TRUE(fs::is_directory(temp / "data" / "Brindlemoor" / "QuillstavePersonal4.0" / "support"));
    EXPECT_EQ(folders.GetDefaultTemplateFile(), os.music / "Quillstave" / "Templates" / "qs.qsw");
    EXPECT_TRUE(user.reports.empty());

    config.SetString("Files.Prototype", "missing.qsw");
    folders.Setup(config);
    EXPECT_TRUE(folders.GetDefaultTemplateFile().empty());
    EXPECT_EQ(user.reports, std::vector<std::string>{"Unable to locate prototype file."});
}

TEST_F(FolderManagerTest, ConfigFileIsInTheDataRootUnlessNamed)
{
    const auto resolved = folders.ResolveConfigFile({});
    EXPECT_EQ(resolved, temp / "data" / "Brindlemoor" / "QuillstavePersonal4.0" / "Quillstave.config");
    EXPECT_TRUE(fs::exists(resolved));
    EXPECT_EQ(folders.ResolveConfigFile(temp / "mine.config"), temp / "mine.config");
}

TEST_F(FolderManagerTest, ShortConfigPathIsLoggedAndIgnored)
{
    qs::test::LogCapture log;
    const auto resolved = folders.ResolveConfigFile("a.c");
    EXPECT_EQ(resolved.filename(), "Quillstave.config");
    EXPECT_TRUE(log.Contains("configuration path \"a.c\" is too short to use; ignored"));
}

TEST_F(FolderManagerTest, UnwritableConfigFileIsShownAndChosenOrTemporary)
{
    os.appData.clear(); // no data root
    os.chosenFile = temp / "chosen.config";
    EXPECT_EQ(folders.ResolveConfigFile({}), temp / "chosen.config");
    ASSERT_EQ(user.shown.size(), 1U);
    EXPECT_TRUE(user.shown[0].starts_with("Unable to write to configuration file"));

    os.chosenFile.clear();
    const auto temporary = folders.ResolveConfigFile({});
    EXPECT_EQ(temporary.extension(), ".qs");
    // In the folder every user may read, the settings are the user's alone.
    EXPECT_EQ(fs::status(temporary).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(temporary);
}

// A configuration file chosen in place of one that cannot be written is
// checked at once: one that cannot be written either is told, with its path,
// and the user chooses again.
TEST_F(FolderManagerTest, AChosenConfigurationFileThatCannotBeWrittenIsToldAndChosenAgain)
{
    os.appData.clear(); // no data root
    const auto readOnly = temp / "read-only.config";
    std::ofstream(readOnly) << "Configure\n{\n}\n";
    fs::permissions(readOnly, fs::perms::owner_read);
    os.chosenInTurn = {readOnly, temp / "no such folder" / "x.config", temp / "chosen.config"};
    EXPECT_EQ(folders.ResolveConfigFile({}), temp / "chosen.config");
    ASSERT_EQ(user.shown.size(), 3U);
    EXPECT_EQ(user.shown[1], "Unable to write to configuration file " + readOnly.string());
    EXPECT_EQ(user.shown[2],
              "Unable to write to configuration file " + (temp / "no such folder" / "x.config").string());
    fs::permissions(readOnly, fs::perms::owner_all);
}

// A data folder that cannot be made stops nothing: the configuration file is
// asked for (or a temporary one used) with the place the program looked at
// shown in a window, and the other folders are set up without it.
TEST_F(FolderManagerTest, AnUnusableDataFolderLeadsToTheChoiceOfAConfigurationFile)
{
    std::ofstream(temp / "a file") << "x";
    fs::create_directories(temp / "read-only");
    fs::permissions(temp / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path places[] = {temp / "a file", "/dev/null", "/proc", temp / "read-only"};
    for (const auto& place : places) {
        SCOPED_TRACE(place);
        if (place == temp / "read-only" && ::geteuid() == 0) continue; // permissions do not hold the superuser back
        os.appData = place;
        os.chosenFile = temp / "chosen.config";
        user.shown.clear();
        EXPECT_EQ(folders.ResolveConfigFile({}), temp / "chosen.config");
        EXPECT_EQ(user.shown, std::vector<std::string>{"Unable to write to configuration file " +
                                                       qs::io::FolderManager::UserConfigFileIn(place).string()});
        EXPECT_NO_THROW(folders.Setup(config));
        EXPECT_TRUE(folders.GetDataRootFolder().empty());
        EXPECT_TRUE(folders.GetUserSupportFolder().empty());
    }
    fs::permissions(temp / "read-only", fs::perms::owner_all);
}

TEST_F(FolderManagerTest, MissingSupportFileIsReportedThenChosen)
{
    const auto expected = temp / "support" / "patch.lst";
    EXPECT_TRUE(folders.FindSupportFile(expected).empty());
    ASSERT_EQ(user.reports.size(), 1U);
    EXPECT_EQ(user.reports[0], "Unable to read support file " + expected.string() + " specified in config file.");
}

// A configuration file is writable when its owner may write it, whoever runs
// the program (the superuser too): a read-only one named on the command line
// is told and not taken, and so is one in a folder that cannot be (a path
// under a file), which would only fail at exit.
TEST_F(FolderManagerTest, ANamedConfigurationFileThatCannotBeWrittenIsNotTaken)
{
    const auto readOnly = temp / "read-only.config";
    std::ofstream(readOnly) << "Configure\n{\n}\n";
    fs::permissions(readOnly, fs::perms::owner_read);
    std::ofstream(temp / "a file") << "x";
    for (const auto& named : {readOnly, temp / "a file" / "mine.config"}) {
        SCOPED_TRACE(named);
        user.shown.clear();
        EXPECT_EQ(folders.ResolveConfigFile(named), fs::path{});
        EXPECT_EQ(user.shown, std::vector<std::string>{"Unable to write to configuration file " + named.string()});
    }
    fs::permissions(readOnly, fs::perms::owner_all);
}

} // namespace
