/*
 * Checks what CommandLine::Parse makes of a command line, and that the built program ends with the
 * same exit codes. Most cases go through Parse(), which calls the parser in this process and
 * collects both output streams. An exitCode in the result means the program should end at once;
 * without one, the options hold what to start with. The last test runs the real executable through
 * the shell and reads its output from files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "qscore/context/commandline.h"
#include "testsupport/filebytes.h"
#include "testsupport/tempfolder.h"

namespace qs {
namespace {

// A parser result together with everything it printed, so that a test can also check that nothing
// was printed.
struct Parsed {
    CommandLine::Result result;
    std::string out;
    std::string err;
};

Parsed Parse(std::vector<const char*> args)
{
    // The parser expects the program's name as the first argument, as main receives it, so the
    // tests can list just the arguments that matter.
    args.insert(args.begin(), "quillstave");
    std::ostringstream out;
    std::ostringstream err;
    // The texts start out empty and are filled in afterwards, because the streams hold the output
    // only once the parser has returned.
    Parsed parsed{CommandLine::Parse(static_cast<int>(args.size()), args.data(), out, err), {}, {}};
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

TEST(CommandLine, NoArgumentsGiveTheDefaults)
{
    const auto parsed = Parse({});
    EXPECT_FALSE(parsed.result.exitCode);
    EXPECT_TRUE(parsed.result.options.configFile.empty());
    EXPECT_TRUE(parsed.result.options.fileToOpen.empty());
    EXPECT_FALSE(parsed.result.options.hideSplash);
    EXPECT_FALSE(parsed.result.options.listenPort);
    EXPECT_EQ(parsed.out + parsed.err, "");
}

TEST(CommandLine, OptionsAreTaken)
{
    const auto parsed =
        Parse({"--config", "my.config", "--hidesplash", "--listenPort", "5000", "-d", "3", "first.qsw", "second.mid"});
    ASSERT_FALSE(parsed.result.exitCode);
    const auto& options = parsed.result.options;
    EXPECT_EQ(options.configFile, "my.config");
    EXPECT_TRUE(options.hideSplash);
    EXPECT_EQ(options.listenPort, std::optional<int>(5000));
    // Of two files named on the line the first is the one opened; the second is accepted without
    // an error.
    EXPECT_EQ(options.fileToOpen, std::filesystem::current_path() / "first.qsw");
}

TEST(CommandLine, FileByNameIsTheSameAsPositional)
{
    EXPECT_EQ(Parse({"--file", "song.qsw"}).result.options.fileToOpen, Parse({"song.qsw"}).result.options.fileToOpen);
}

// The file is named again later (recent list, caption, Save), when the folder
// the program started in no longer counts.
TEST(CommandLine, TheFileToOpenIsNamedFromTheRootWhateverFolderItWasGivenFrom)
{
    const test::TempFolder folder;
    std::filesystem::create_directories(folder / "songs");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder / "songs");
    // Asked for again after the change and not built from folder, because the system may report
    // the path with links resolved, and the parser's answer is compared with that form.
    const auto here = std::filesystem::current_path();
    const std::vector<std::pair<const char*, std::filesystem::path>> cases = {
        {"x.qsw", here / "x.qsw"},
        {"sub/x.qsw", here / "sub" / "x.qsw"},
        {"./x.qsw", here / "x.qsw"},
        {"../x.qsw", here.parent_path() / "x.qsw"},
        {"/elsewhere/x.qsw", "/elsewhere/x.qsw"},
        {"Sonata 1.2.qsw", here / "Sonata 1.2.qsw"},
    };
    // The checks in this loop are EXPECTs, so a failed one does not return early and skip the
    // restoring of the working folder below.
    for (const auto& [given, expected] : cases) {
        const auto options = Parse({given}).result.options;
        EXPECT_TRUE(options.fileToOpen.is_absolute()) << given;
        EXPECT_EQ(options.fileToOpen, expected) << given;
    }
    // The working folder belongs to the whole process, so later tests would otherwise start in
    // this one. It is also left before the TempFolder goes.
    std::filesystem::current_path(before);
}

TEST(CommandLine, PortZeroMeansNoListener) { EXPECT_FALSE(Parse({"--listenPort", "0"}).result.options.listenPort); }

TEST(CommandLine, HelpPrintsOneLineAndEndsWithZero)
{
    // Help wins over the other arguments on the line, whether they come before or after it.
    const auto parsed = Parse({"--config", "x", "--help", "song.qsw"});
    EXPECT_EQ(parsed.result.exitCode, std::optional<int>(0));
    EXPECT_EQ(parsed.out, "this is how to get help\n");
    EXPECT_EQ(parsed.err, "");
}

TEST(CommandLine, MalformedLinesEndWithOneAndTheOptionTable)
{
    // An unknown option, a port that is no number, an option without its value, and a short option
    // with a bad value.
    for (const auto& args :
         std::vector<std::vector<const char*>>{{"--bogus"}, {"--listenPort", "abc"}, {"--config"}, {"-d", "x"}}) {
        const auto parsed = Parse(args);
        EXPECT_EQ(parsed.result.exitCode, std::optional<int>(1)) << args.front();
        EXPECT_EQ(parsed.out, "");
        // rfind with position 0 can match only at the very start, so this asks whether the text
        // begins with "ERROR: ".
        EXPECT_EQ(parsed.err.rfind("ERROR: ", 0), 0u) << parsed.err;
        EXPECT_NE(parsed.err.find("\n\nOptions:\n"), std::string::npos) << parsed.err;
        EXPECT_NE(parsed.err.find("--listenPort"), std::string::npos);
        EXPECT_NE(parsed.err.find("configuration file"), std::string::npos);
    }
}

// Runs the built program with its output sent to files.
struct ProgramRun {
    // The program's own code, or -1 if it did not end by a normal exit, as when a signal stopped
    // it.
    int exitCode{};
    std::string out;
    std::string err;
};

ProgramRun RunProgram(const std::string& arguments)
{
    // CTest names the build folder; run by hand, the program sits beside this test.
    const char* buildDir = std::getenv("QS_TEST_BUILD_DIR");
    const std::filesystem::path program =
        buildDir != nullptr ? std::filesystem::path(buildDir) / "bin" / "quillstave"
                            : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillstave";
    test::TempFolder folder;
    const auto out = folder / "out.txt";
    const auto err = folder / "err.txt";
    // The paths stand in single quotes so that blanks in them survive the shell. The arguments are
    // left bare, so the shell splits them into words.
    const std::string command =
        "'" + program.string() + "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so it must be taken apart first. Both
    // files are read while folder is still alive.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::ReadFileBytes(out), test::ReadFileBytes(err)};
}

TEST(QuillstaveProgram, EndsWithTheCommandLinesExitCodes)
{
    const auto help = RunProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, "this is how to get help\n");

    const auto bad = RunProgram("--no-such-option");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err.rfind("ERROR: ", 0), 0u) << bad.err;
    // A good command line starts the program's window: tests/app starts it.
}

} // namespace
} // namespace qs
