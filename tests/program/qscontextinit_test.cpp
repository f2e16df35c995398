#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "common/logger.h"
#include "common/objecttype.h"
#include "common/supportfile.h"
#include "platform/ifontregistry.h"
#include "qscleancore/notifier.h"
#include "qscore/context/configfile.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isupportlists.h"
#include "qscore/layout/timesigspacing.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/tools/musictoolmanager.h"
#include "testsupport/fakeosspecific.h"
#include "testsupport/logcapture.h"
#include "testsupport/memorymididevices.h"
#include "testsupport/tempfolder.h"
#include "testsupport/tinyfont.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An installation (support lists, examples, a template) and an empty user
// account in a temporary folder, and the services start-up is given.
class ContextInitTest : public ::testing::Test {
protected:
    ContextInitTest()
    {
        os.appData = temp / "data";
        os.music = temp / "Music";
        os.program = base / "bin" / "quillstave";
        WriteFile(base / "support" / "patch.lst", "Quillstave Patch File\n\nPiano\nBright Piano\n");
        WriteFile(base / "support" / "drum.lst", "Quillstave Drum File\n\n");
        WriteFile(base / "support" / "record.lst", "Quillstave Record Patch File\n\nBright Piano\nPiano\n");
        WriteFile(base / "support" / "controls.lst", "Quillstave Control Changes File\n\nBank\n");
        WriteFile(base / "support" / "qs_tabs.lst", "Quillstave Guitar Tab File\n\n");
        WriteFile(base / "support" / "symbols.json", R"({"quillstaveSymbolMap": []})");
        WriteFile(base / "music" / "example.qsw", "example");
        WriteFile(base / "templates" / "qs.qsw", "template");
        fs::create_directories(base / "fonts");
    }

    fs::path ConfigFile() const
    {
        return temp / "data" / "Brindlemoor" / "QuillstavePersonal4.0" / "Quillstave.config";
    }

    void Start(qs::QSContext& context, std::optional<int> port = std::nullopt)
    {
        context.Init(os.program, {}, &notifier, &tools, &user, &os, &folders, port, [](std::string) { return true; });
    }

    qs::test::TempFolder temp;
    fs::path base = temp / "install";
    qs::test::FakeOSSpecific os;
    qs::test::RecordingUserInteraction user{os};
    qs::io::FolderManager folders{os, user, os.program};
    qs::MusicToolManager tools;
    qs::Notifier notifier;
};

TEST_F(ContextInitTest, ColdStartReadsDefaultsInstallsAndSavesOnce)
{
    {
        qs::QSContext context;
        Start(context);
        EXPECT_EQ(context.EditSettings().GetCrotchetDuration(), 240);
        EXPECT_EQ(context.EditSettings().GetTicksPerDivision(), 240);
        EXPECT_EQ(context.DialogMemory().GetDefaultFont().FaceName(), "Times New Roman");
        EXPECT_EQ(context.DialogMemory().GetTabFont().FaceName(), "QSW Guitar Tabs");
        EXPECT_EQ(context.SupportLists().GetPatchList()[1], "Bright Piano");
        EXPECT_EQ(context.SupportLists().GetPatchList()[2], "2");
        EXPECT_EQ(context.SupportLists().GetRecordPatchList()[0], 1); // recorded 0 is named as patch 1
        EXPECT_EQ(context.SupportLists().GetRecordPatchList()[2], 2);
        EXPECT_EQ(context.Services().GetConfig()->GetString("Configure.VersionNumberOfLastRun", ""), "4.0.184.0");
        EXPECT_EQ(ReadFile(os.music / "Quillstave" / "Examples" / "example.qsw"), "example");
        // The first start opens the default template it has just installed.
        EXPECT_EQ(folders.GetDefaultTemplateFile(), os.music / "Quillstave" / "Templates" / "qs.qsw");
        EXPECT_EQ(std::ranges::count(user.reports, "Unable to locate prototype file."), 0);
        EXPECT_TRUE(user.shown.empty());

        // The first song counts in the configured crotchet and starts with one
        // time signature and one tempo: its 2/8 signature takes the place of
        // the default 4/4.
        const auto song = SongOf(context);
        ASSERT_TRUE(song);
        EXPECT_EQ(song->GetCrotchetDuration(), 240);
        int timeSigs = 0;
        int tempos = 0;
        for (const auto& [key, object] : song->GetGlobalList()) {
            if (object->GetObjectType() == qs::ObjectType::TimeSig) {
                ++timeSigs;
                const auto* placed = dynamic_cast<const qs::IMusicObjectView*>(object.get());
                const auto* timeSig = dynamic_cast<const qs::TimeSigSpacing*>(object.get());
                ASSERT_TRUE(placed && timeSig);
                EXPECT_EQ(placed->GetTick(), 0);
                EXPECT_EQ(timeSig->GetNumerator(), 2);
                EXPECT_EQ(timeSig->GetDenominator(), 8);
            }
            if (object->GetObjectType() == qs::ObjectType::Tempo) ++tempos;
        }
        EXPECT_EQ(timeSigs, 1);
        EXPECT_EQ(tempos, 1);
    }
    const std::string saved = ReadFile(ConfigFile());
    EXPECT_NE(saved.find("4.0.184.0"), std::string::npos);
    EXPECT_NE(saved.find("patch.lst"), std::string::npos);
}

// Once started, the state report names the folders start-up found.
TEST_F(ContextInitTest, TheStateReportNamesTheFoldersOfTheStartedProgram)
{
    qs::io::FolderManager named{os, user, os.program};
    qs::QSContext context;
    context.Init(os.program, {}, &notifier, &tools, &user, &os, &named, std::nullopt, [](std::string) { return true; });
    const auto report = context.Dump();
    const fs::path templates = os.music / "Quillstave" / "Templates";
    const std::map<std::string, fs::path> expected{
        {"applicationFileName", os.program},
        {"folderManager_supportFolder", base / "support"},
        {"folderManager_examplesFolder", base / "examples"},
        {"folderManager_templateFolder", templates},
        {"folderManager_defaultTemplateFile", templates / "qs.qsw"},
        {"folderManager_dataRootFolder", ConfigFile().parent_path()},
        {"folderManager_userSupportFolder", ConfigFile().parent_path() / "support"},
        {"folderManager_helpFolder", base / "documentation"},
    };
    for (const auto& [key, path] : expected) {
        EXPECT_EQ(report.at(key), path.string()) << key;
        EXPECT_FALSE(path.empty()) << key;
    }
}

// The devices chosen at the first start of a version are the ones the
// control flags hold, so the save at exit keeps them; the user is told.
TEST_F(ContextInitTest, FirstStartChoosesTheDevicesAndKeepsThemAtExit)
{
    qs::test::MemoryMidiDevices devices;
    devices.SetOutputs({{"Synth", platform::MidiTechnology::Synth},
                        {"Port", platform::MidiTechnology::Port},
                        {"FM", platform::MidiTechnology::FmSynth}});
    devices.SetInputs({{"Keys", platform::MidiTechnology::Port}});
    {
        qs::QSContext context;
        context.KeepPlatformServices(nullptr, &devices);
        Start(context);
        const auto flags = context.Services().GetControlFlags();
        EXPECT_EQ(flags->playerDevice, 2);
        EXPECT_EQ(flags->metronomeDevice, 2);
        EXPECT_EQ(flags->passThroughDevice, 2);
        EXPECT_EQ(flags->notePlayerDevice, 2);
        EXPECT_EQ(flags->recorderDevice, 0);
        EXPECT_EQ(user.messages, (std::vector<std::string>{"MIDI out device set to FM (device no. 2).",
                                                           "MIDI in device set to Keys."}));
        EXPECT_TRUE(user.shown.empty());
    }
    const std::string saved = ReadFile(ConfigFile());
    EXPECT_NE(saved.find("Device 2"), std::string::npos) << saved;
}

TEST_F(ContextInitTest, DamagedInputsWarnAndStartWithDefaults)
{
    WriteFile(base / "support" / "patch.lst", "Not a patch list\n\nPiano\n");
    WriteFile(base / "support" / "symbols.json", "{ damaged");
    WriteFile(base / "support" / "ru3symbols_fontmap.json", "[ damaged");
    WriteFile(ConfigFile(), "Configure\n{\n    VersionNumberOfLastRun four\n}\n");
    fs::create_directories(base / "music" / "stray folder");
    qs::test::LogCapture log;

    qs::QSContext context;
    ASSERT_NO_THROW(Start(context));

    EXPECT_EQ(context.SupportLists().GetPatchList()[0], "0");
    const auto patchPath = (base / "support" / "patch.lst").string();
    EXPECT_NE(std::ranges::find(user.shown, "error: " + patchPath + " expected header line Quillstave Patch File"),
              user.shown.end());
    EXPECT_EQ(user.shown.size(), 3U); // the patch list, the symbols and the font map
    EXPECT_TRUE(context.SupportLists().GetSymbols().empty());
    EXPECT_EQ(context.Services().GetConfig()->GetString("Configure.VersionNumberOfLastRun", ""), "4.0.184.0");
    EXPECT_TRUE(log.Contains("last-run version \"four\" unreadable (invalid stoi argument)"));
    EXPECT_TRUE(fs::exists(os.music / "Quillstave" / "Examples" / "example.qsw"));
}

TEST_F(ContextInitTest, AStoredDivisionGapFinerThanATickStillGivesOneTick)
{
    WriteFile(ConfigFile(), "Limits\n{\n    CrotchetDuration 240\n    DivisionGap 1000\n}\n");
    qs::QSContext context;
    Start(context);
    EXPECT_EQ(context.EditSettings().GetTicksPerDivision(), 1);
}

TEST_F(ContextInitTest, UnreadableConfigurationIsNeverOverwritten)
{
    WriteFile(ConfigFile(), "Configure\n{\n    unfinished\n");
    {
        qs::QSContext context;
        Start(context);
        notifier.Notify("Config.ImportantChange", "1");
    }
    EXPECT_EQ(ReadFile(ConfigFile()), "Configure\n{\n    unfinished\n");
}

// A file read at the limit grows by what the session adds: its save keeps the
// file as it was and says why, once, so that the next start still reads it.
TEST_F(ContextInitTest, AConfigurationAtTheLimitIsNeverSavedOverIt)
{
    const std::string head = "Configure\n{\n    VersionNumberOfLastRun 4.0.184.0\n}\nPadding\n{\n    Text ";
    const std::string tail = "\n}\n";
    const std::string file = head + std::string(qs::kLargestConfigFileBytes - head.size() - tail.size(), 'a') + tail;
    ASSERT_EQ(file.size(), qs::kLargestConfigFileBytes);
    WriteFile(ConfigFile(), file);
    for (int start = 0; start < 2; ++start) {
        user.shown.clear();
        {
            qs::QSContext context;
            Start(context);
            EXPECT_EQ(context.Services().GetConfig()->GetString("Padding.Text", "").size(),
                      qs::kLargestConfigFileBytes - head.size() - tail.size());
            EXPECT_TRUE(user.shown.empty()) << user.shown.front();
            notifier.Notify("Config.ImportantChange", "1");
            notifier.Notify("Config.ImportantChange", "1");
            ASSERT_EQ(user.shown.size(), 1U) << start;
            EXPECT_NE(user.shown.front().find("left as it was"), std::string::npos) << user.shown.front();
        }
        EXPECT_EQ(ReadFile(ConfigFile()), file) << start;
    }
}

// A configuration refused at start-up (an #include, sections nested too
// deep, a parse error) is told in the log, which does not exist yet when the
// file is read, and in a window, which also says that the settings of the
// session will not be saved.
TEST_F(ContextInitTest, ARefusedConfigurationIsToldInTheLogAndInAWindow)
{
    std::string deep;
    for (int level = 0; level < 9; ++level) deep += "Level" + std::to_string(level) + "\n{\n";
    deep += "Key 1\n";
    for (int level = 0; level < 9; ++level) deep += "}\n";
    for (const auto& [text, why] : {std::pair<std::string, std::string>{"#include \"other.config\"\n", "#include"},
                                    {deep, "nested"},
                                    {"Configure\n{\n    unfinished\n", ""}}) {
        WriteFile(ConfigFile(), text);
        user.shown.clear();
        qs::QSContext context;
        Start(context);
        logger::FlushLogger();
        const std::string log = ReadFile(ConfigFile().parent_path() / "Quillstave.log");
        EXPECT_NE(log.find("cannot read configuration file " + ConfigFile().string()), std::string::npos) << why;
        ASSERT_EQ(user.shown.size(), 1U) << why;
        EXPECT_TRUE(user.shown.front().starts_with("Cannot read configuration file " + ConfigFile().string()))
            << user.shown.front();
        EXPECT_NE(user.shown.front().find(why), std::string::npos) << user.shown.front();
        EXPECT_NE(user.shown.front().find("will not be saved"), std::string::npos) << user.shown.front();
    }
}

// Without a data folder the configuration is a temporary file, and the log
// beside it goes to a new file of the user's own rather than to a fixed name
// in the folder every user may write to.
TEST_F(ContextInitTest, WithoutADataFolderTheLogIsAPrivateNewFileInTheTemporaryFolder)
{
    const fs::path shared = temp / "shared tmp";
    fs::create_directories(shared);
    const char* before = std::getenv("TMPDIR");
    const std::string kept = before != nullptr ? before : "";
    ::setenv("TMPDIR", shared.c_str(), 1);
    os.appData.clear();
    {
        qs::QSContext context;
        Start(context); // the chooser for a configuration file is cancelled
    }
    if (before != nullptr) {
        ::setenv("TMPDIR", kept.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    EXPECT_FALSE(fs::exists(shared / "Quillstave.log"));
    std::vector<fs::path> logs;
    for (const auto& entry : fs::directory_iterator(shared)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("Quillstave-") && name.ends_with(".log")) logs.push_back(entry.path());
    }
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_EQ(logs.front().filename().string().size(), std::string("Quillstave-XXXXXX.log").size());
    EXPECT_EQ(fs::status(logs.front()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// A configuration file named with "config" that cannot be used leaves the
// program without one: the log goes to a private new file in the temporary
// folder, never to "Quillstave.log" in the folder the program was started in.
TEST_F(ContextInitTest, WithAnUnusableNamedConfigurationTheLogStaysOutOfTheStartingFolder)
{
    const fs::path shared = temp / "shared tmp";
    const fs::path started = temp / "started here";
    fs::create_directories(shared);
    fs::create_directories(started);
    WriteFile(temp / "a file", "not a folder");
    const char* before = std::getenv("TMPDIR");
    const std::string kept = before != nullptr ? before : "";
    ::setenv("TMPDIR", shared.c_str(), 1);
    const fs::path cwd = fs::current_path();
    fs::current_path(started);
    {
        qs::QSContext context;
        context.Init(os.program, temp / "a file" / "Quillstave.config", &notifier, &tools, &user, &os, &folders,
                     std::nullopt, [](std::string) { return true; });
        logger::FlushLogger();
    }
    fs::current_path(cwd);
    if (before != nullptr) {
        ::setenv("TMPDIR", kept.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    EXPECT_TRUE(fs::is_empty(started)) << "nothing is left where the program was started";
    std::vector<fs::path> logs;
    for (const auto& entry : fs::directory_iterator(shared)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("Quillstave-") && name.ends_with(".log")) logs.push_back(entry.path());
    }
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_EQ(fs::status(logs.front()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ContextInitTest, ImportantChangeSavesAtOnce)
{
    qs::QSContext context;
    Start(context);
    context.Services().GetConfig()->SetString("Test.Key", "kept");
    notifier.Notify("Config.ImportantChange", "");
    EXPECT_NE(ReadFile(ConfigFile()).find("kept"), std::string::npos);
}

TEST_F(ContextInitTest, AbandonedStartupSavesNothing)
{
    {
        qs::QSContext context;
        Start(context);
        context.Services().GetConfig()->SetString("Test.Key", "not saved");
        context.AbandonStartup();
    }
    EXPECT_EQ(ReadFile(ConfigFile()).find("not saved"), std::string::npos);
}

// The stored name of a support list that leads to no readable file (a name
// of nothing, a folder) has the user asked; when the chooser is cancelled the
// list holds its numbers and the stored name is kept as it stands, so the next
// start asks again.
TEST_F(ContextInitTest, ASupportFileNameLeadingNowhereIsAskedForAndKept)
{
    WriteFile(ConfigFile(), "Patches\n{\n    PatchFile \"no such list\"\n    DrumFile .\n}\n");
    const auto asked = [this](const std::string& name) {
        return std::ranges::count_if(user.reports, [&](const std::string& report) {
            return report.find((base / "support" / name).string() + " specified") != std::string::npos;
        });
    };
    for (int start = 0; start < 2; ++start) {
        user.reports.clear();
        {
            qs::QSContext context;
            Start(context); // the chooser is cancelled
            EXPECT_EQ(asked("no such list"), 1) << start;
            EXPECT_EQ(asked("."), 1) << start;
            EXPECT_EQ(context.SupportLists().GetPatchList()[1], "1");
        }
        const std::string saved = ReadFile(ConfigFile());
        EXPECT_NE(saved.find("PatchFile \"no such list\""), std::string::npos) << saved;
        EXPECT_NE(saved.find("DrumFile ."), std::string::npos) << saved;
    }
}

// A support file the user chooses in place of a missing one, but which cannot
// be read (a folder, say), is told rather than passed over.
TEST_F(ContextInitTest, AChosenSupportFileThatCannotBeReadIsTold)
{
    WriteFile(ConfigFile(), "Patches\n{\n    PatchFile \"no such list\"\n}\n");
    os.chosenInTurn = {base / "music"};
    qs::QSContext context;
    Start(context);
    EXPECT_EQ(context.SupportLists().GetPatchList()[1], "1");
    EXPECT_EQ(
        std::ranges::count(user.shown, "error: " + (base / "music").string() + " cannot be read as a support file"), 1);
}

// Every support list far larger than any list is refused unread, with its
// size, and keeps its numbers; a bad line of one under the limit is quoted by
// its start only. Quoted whole, a one-line list of megabytes took start-up
// minutes and a box wider than the screen.
TEST_F(ContextInitTest, SupportFilesFarTooLargeAreRefusedAndBadLinesQuotedShort)
{
    const char* names[] = {"patch.lst",
                           "drum.lst",
                           "record.lst",
                           "controls.lst",
                           "qs_tabs.lst",
                           "symbols.json",
                           "ru3symbols_fontmap.json"};
    for (const char* name : names) {
        WriteFile(base / "support" / name, "");
        fs::resize_file(base / "support" / name, qs::kLargestSupportFileBytes + 1);
    }
    {
        qs::QSContext context;
        Start(context);
        EXPECT_EQ(context.SupportLists().GetPatchList()[0], "0");
        EXPECT_TRUE(context.SupportLists().GetSymbols().empty());
        ASSERT_EQ(user.shown.size(), std::size(names));
        for (std::size_t i = 0; i < std::size(names); ++i) {
            EXPECT_TRUE(user.shown[i].starts_with("error: " + (base / "support" / names[i]).string())) << user.shown[i];
            EXPECT_NE(user.shown[i].find(std::to_string(qs::kLargestSupportFileBytes + 1) + " bytes"),
                      std::string::npos)
                << user.shown[i];
        }
    }

    // Half a megabyte of "é" (two bytes each) on one line.
    std::string line;
    for (int i = 0; i < 250'000; ++i) line += "\xC3\xA9";
    WriteFile(base / "support" / "patch.lst", "Quillstave Patch File\n\nPiano\n");
    WriteFile(base / "support" / "drum.lst", "Quillstave Drum File\n\n");
    WriteFile(base / "support" / "record.lst", "Quillstave Record Patch File\n\n");
    WriteFile(base / "support" / "controls.lst", "Quillstave Control Changes File\n\n");
    WriteFile(base / "support" / "qs_tabs.lst", line + "\n");
    WriteFile(base / "support" / "symbols.json", "[\"" + line);
    WriteFile(base / "support" / "ru3symbols_fontmap.json", "{\"fontSymbolMap\": \"" + line);
    user.shown.clear();
    qs::QSContext context;
    Start(context);
    EXPECT_EQ(context.SupportLists().GetPatchList()[0], "Piano");
    ASSERT_EQ(user.shown.size(), 3U);
    for (const std::string& text : user.shown) {
        EXPECT_LT(text.size(), 600U) << text.substr(0, 600);
        EXPECT_NE(text.find(line.substr(0, 70)), std::string::npos) << text.substr(0, 600);
    }
    EXPECT_NE(user.shown[0].find("got " + line.substr(0, qs::kQuotedLineBytes) + "... expected"), std::string::npos)
        << user.shown[0];
}

// The program's fonts go into the user's fonts folder, where the programs a
// copied page is pasted into look for them; a font of the user's own that
// shares a file name stays.
TEST_F(ContextInitTest, StartPutsTheProgramsFontsInTheUsersFontsFolder)
{
    WriteFile(base / "fonts" / "qswsymbols.ttf", qs::test::TinyFontBytes("QSW Symbols"));
    WriteFile(base / "fonts" / "ru3symbols2.ttf", qs::test::TinyFontBytes("RU3 Symbols2"));
    const std::string own = qs::test::TinyFontBytes("Granny's Hand");
    WriteFile(os.appData / "fonts" / "ru3symbols2.ttf", own);
    qs::QSContext context;
    Start(context);
    EXPECT_EQ(ReadFile(os.appData / "fonts" / "qswsymbols.ttf"), qs::test::TinyFontBytes("QSW Symbols"));
    EXPECT_EQ(ReadFile(os.appData / "fonts" / "ru3symbols2.ttf"), own);
}

// A fonts folder that cannot be made (a file stands in its place) is told in
// one error record of the log for all the fonts, never in a box.
TEST_F(ContextInitTest, FontsThatCannotBeCopiedAreLoggedOnce)
{
    WriteFile(base / "fonts" / "qswsymbols.ttf", qs::test::TinyFontBytes("QSW Symbols"));
    WriteFile(base / "fonts" / "ru3symbols2.ttf", qs::test::TinyFontBytes("RU3 Symbols2"));
    WriteFile(os.appData / "fonts", "not a folder");
    qs::test::LogCapture log;
    qs::QSContext context;
    Start(context);
    const auto records = log.Records();
    const auto logged = std::ranges::count_if(records, [](const auto& record) {
        return record.severity == logger::error &&
               record.message.find("fonts could not be copied") != std::string::npos;
    });
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(std::ranges::none_of(user.shown, [](const std::string& text) {
        return text.find("fonts could not be copied") != std::string::npos;
    }));
    EXPECT_EQ(ReadFile(os.appData / "fonts"), "not a folder");
}

// Fonts registered by their file names, beside the families installed on the system.
class FakeFontRegistry : public platform::IFontRegistry {
public:
    std::expected<int, qs::Error> AddPrivateFont(const fs::path& file) override
    {
        families.insert(file.stem().string());
        return static_cast<int>(families.size());
    }
    bool RemovePrivateFont(int /*id*/) override { return true; }
    [[nodiscard]] bool HasFamily(const std::string& family) const override { return families.contains(family); }

    std::set<std::string> families;
};

// Without the music fonts every clef and note is a box: start-up says which
// are missing, once, in a message and in the log.
TEST_F(ContextInitTest, MissingMusicFontsAreToldOnce)
{
    const auto told = [this] {
        return std::ranges::count_if(user.shown, [](const std::string& text) {
            return text.find("fonts QSW Symbols, RU3 Symbols2, QSW Guitar Tabs were not found") != std::string::npos;
        });
    };
    {
        FakeFontRegistry fonts;
        qs::test::LogCapture log;
        qs::QSContext context;
        context.KeepPlatformServices(&fonts, nullptr);
        Start(context);
        EXPECT_EQ(told(), 1);
        EXPECT_NE(user.shown.front().find((base / "fonts").string()), std::string::npos) << user.shown.front();
        const auto records = log.Records();
        EXPECT_TRUE(std::ranges::any_of(records, [&](const auto& record) {
            return record.severity == logger::error && record.message == user.shown.front();
        }));
    }
    // Found in the program's folder, or installed on the system, they are not.
    WriteFile(base / "fonts" / "QSW Symbols.ttf", qs::test::TinyFontBytes("QSW Symbols"));
    WriteFile(base / "fonts" / "RU3 Symbols2.ttf", qs::test::TinyFontBytes("RU3 Symbols2"));
    user.shown.clear();
    FakeFontRegistry fonts;
    fonts.families.insert("QSW Guitar Tabs");
    qs::QSContext context;
    context.KeepPlatformServices(&fonts, nullptr);
    Start(context);
    EXPECT_TRUE(user.shown.empty()) << user.shown.front();
}

TEST_F(ContextInitTest, ListenerRunsWhileTheContextLives)
{
    qs::test::LogCapture log;
    {
        qs::QSContext context;
        Start(context, 0);
        const auto records = log.Records();
        EXPECT_TRUE(std::ranges::any_of(records, [](const auto& record) {
            return record.message.starts_with("listener started on port ") && !record.message.ends_with(" 0");
        }));
    }
    EXPECT_TRUE(log.Contains("listener stopped"));
}

} // namespace
