/*
 * Follows a Config through a context's life: KeepConfig ties it to a path, SetupControlFlags fills
 * the flags from it, and the context's destructor writes changed flags back. Inner braces end that
 * life at a chosen point, so that the file or the log can be examined after the save. A file that
 * cannot be parsed leaves the flags at their defaults and stays as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/program/qscontext.h"
#include "testsupport/filebytes.h"
#include "testsupport/logcapture.h"
#include "testsupport/tempfolder.h"

namespace qs {
namespace {

TEST(QSContextConfigFile, FlagsComeFromTheFileAndGoBackAtExit)
{
    test::TempFolder folder;
    const auto path = folder / "Quillstave.config";
    test::WriteFileBytes(path, "Play\n{\n    Device 4\n}\n");
    {
        QSContext context;
        context.KeepConfig(std::make_shared<Config>(nullptr), path);
        context.Services().SetupControlFlags();
        EXPECT_EQ(context.Services().GetControlFlags()->playerDevice, 4);

        auto changed = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        changed->notePlayerDevice = 2;
        context.Services().SetControlFlags(changed);
    }
    // Declared before check so that it outlives the context using it at exit. The empty deleter
    // leaves this stack object to its scope, and the test can query it directly.
    Config reread(nullptr);
    QSContext check;
    check.KeepConfig(std::shared_ptr<Config>(&reread, [](Config*) {}), path);
    check.Services().SetupControlFlags();
    EXPECT_EQ(check.Services().GetControlFlags()->playerDevice, 4);
    EXPECT_EQ(check.Services().GetControlFlags()->notePlayerDevice, 2);
    EXPECT_EQ(reread.GetInt("NotePlayer.Device", -1), 2);
}

TEST(QSContextConfigFile, AnUnreadableFileIsNeverOverwritten)
{
    test::TempFolder folder;
    const auto path = folder / "Quillstave.config";
    // The closing brace is missing, so device 4 must not be taken over: the default 0 is expected.
    const std::string damaged = "Play\n{\n    Device 4\n";
    test::WriteFileBytes(path, damaged);
    {
        test::LogCapture log;
        QSContext context;
        context.KeepConfig(std::make_shared<Config>(nullptr), path);
        context.Services().SetupControlFlags();
        EXPECT_EQ(context.Services().GetControlFlags()->playerDevice, 0);
        EXPECT_FALSE(log.Records().empty());
    }
    EXPECT_EQ(test::ReadFileBytes(path), damaged);
}

TEST(QSContextConfigFile, AFailedSaveAtExitIsLoggedAsAnError)
{
    test::TempFolder folder;
    const auto path = folder / "no such folder" / "Quillstave.config";
    // Stands outside the braces to catch what the context's destructor logs.
    test::LogCapture log;
    {
        QSContext context;
        context.KeepConfig(std::make_shared<Config>(nullptr), path);
        context.Services().SetupControlFlags();
    }
    const auto records = log.Records();
    const auto failure = std::ranges::find_if(records, [&](const test::CapturedRecord& record) {
        return record.severity == logger::error && record.message.starts_with("cannot write " + path.string());
    });
    EXPECT_NE(failure, records.end());
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace qs
