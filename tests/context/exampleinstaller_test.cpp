/*
 * The installer copies shipped examples and templates from the install folder into a Quillstave
 * folder inside the user's music folder. Files from music go to Examples and files from templates
 * go to Templates. Each test lays out both trees on disk, runs the installer and looks at what
 * arrived; a user's own file must survive and one failed copy must not stop the rest.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/exampleinstaller.h"
#include "testsupport/tempfolder.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the installer runs.
    std::ofstream(path) << text;
}

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened reads as empty text, so a missing copy fails the comparison
    // instead of throwing.
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ExampleInstallerTest : public ::testing::Test {
protected:
    // The paths are built from temp and the installer from config and both paths, so the members
    // have to be declared in this order.
    qs::test::TempFolder temp;
    fs::path base = temp / "install";
    fs::path music = temp / "Music";
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::io::ExampleInstaller installer{config, base, music};
};

TEST_F(ExampleInstallerTest, CopiesOnlyWhatTheUserHasNot)
{
    WriteFile(base / "music" / "a.qsw", "shipped a");
    WriteFile(base / "templates" / "qs.qsw", "shipped template");
    WriteFile(music / "Quillstave" / "Templates" / "qs.qsw", "my edited template");

    installer.Install();

    EXPECT_EQ(ReadFile(music / "Quillstave" / "Examples" / "a.qsw"), "shipped a");
    EXPECT_EQ(ReadFile(music / "Quillstave" / "Templates" / "qs.qsw"), "my edited template");
}

TEST_F(ExampleInstallerTest, SkipsFoldersAndGoesOnPastFilesItCannotCopy)
{
    WriteFile(base / "music" / "stray" / "inner.qsw", "x");
    WriteFile(base / "music" / "b.qsw", "shipped b");
    WriteFile(base / "music" / "c.qsw", "shipped c");
    // A folder where the copy of b would go: that copy fails, c is still installed.
    fs::create_directories(music / "Quillstave" / "Examples" / "b.qsw" / "in the way");

    EXPECT_NO_THROW(installer.Install());

    EXPECT_FALSE(fs::exists(music / "Quillstave" / "Examples" / "stray"));
    EXPECT_EQ(ReadFile(music / "Quillstave" / "Examples" / "c.qsw"), "shipped c");
}

TEST_F(ExampleInstallerTest, TemplatesAloneMakeOnlyTheTemplatesFolder)
{
    WriteFile(base / "templates" / "qs.qsw", "t");
    bool chosen = false;
    // Run installs as well and calls the function it is given, which the test notes in a flag.
    installer.Run([&](qs::IConfig&) { chosen = true; });
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(fs::exists(music / "Quillstave" / "Templates" / "qs.qsw"));
    EXPECT_FALSE(fs::exists(music / "Quillstave" / "Examples"));
}

} // namespace
