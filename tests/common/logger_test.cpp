/*
 * Drives the logger from set-up to output and reads the result back from a file in a temporary
 * folder, from the captured standard error stream or from a LogCapture. InitLogger sets the level
 * and the destination for the whole process, so each test starts with its own call or opens a
 * capture. Several tests end by sending the log back to standard error, so that later records no
 * longer go to their file. Where the third argument of InitLogger is true, some tests read the
 * file without calling FlushLogger first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/log/core.hpp>
#include <boost/log/sinks/basic_sink_backend.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>

#include "common/logcore.h"
#include "common/logger.h"
#include "testsupport/logcapture.h"
#include "testsupport/tempfolder.h"

namespace {

// A file that cannot be opened gives an empty text, just as an empty file does, so an empty result
// alone does not prove that the file exists.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The line ends are dropped and a final one adds no empty line: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Each message is a single letter, so a test can tell which severities got through from the last
// character of each line.
void LogOneOfEach()
{
    QS_LOG(trace) << "t";
    QS_LOG(debug) << "d";
    QS_LOG(info) << "i";
    QS_LOG(warning) << "w";
    QS_LOG(error) << "e";
    QS_LOG(fatal) << "f";
}

TEST(Logger, LineCarriesTimeSeverityPlaceFunctionAndMessage)
{
    const qs::test::LogCapture capture;
    // The logging statement must stay directly below this line, or the expected line number no
    // longer matches.
    const int line = __LINE__ + 1;
    QS_LOG(warning) << "value " << 42;

    const auto records = capture.Records();
    ASSERT_EQ(records.size(), 1u);
    const auto& record = records.front();
    EXPECT_EQ(record.severity, logger::warning);
    EXPECT_EQ(record.line, line);
    // The macro gives the time the source file was last modified, not the time of the record; the
    // clock time stands at the start of the text instead.
    EXPECT_EQ(record.timestamp, __TIMESTAMP__);
    EXPECT_NE(record.function.find("LineCarriesTimeSeverityPlaceFunctionAndMessage"), std::string::npos);
    // "2026-01-24 12:11:18" is 19 characters.
    const auto place = " <WARN> common/logger_test.cpp:" + std::to_string(line) + ":" + record.function + "; value 42";
    // The clock time differs from run to run, so it is skipped here and the rest is compared
    // exactly; below, only its separators are checked, at positions 4, 10 and 16.
    EXPECT_EQ(record.text.substr(19), place);
    EXPECT_EQ(record.text[4], '-');
    EXPECT_EQ(record.text[10], ' ');
    EXPECT_EQ(record.text[16], ':');
}

TEST(Logger, ShortFileNameKeepsLastFolderAndName)
{
    // At most the last two parts of the path are kept, and backslashes are understood as well and
    // come out as forward slashes.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/home/x/src/common/logger.cpp", "common/logger.cpp"},
        {R"(C:\build\src\A\B.cpp)", "A/B.cpp"},
        {"A/B.cpp", "A/B.cpp"},
        {"B.cpp", "B.cpp"},
    };
    for (const auto& [path, shown] : cases) {
        EXPECT_EQ(logger::ShortFileName(path), shown) << path;
    }
}

TEST(Logger, SeverityCodes)
{
    // Values outside the six severities are written as plain numbers, so 6 and -1 stay readable in
    // the log.
    const std::vector<std::string> codes{"TRAC", "DEBG", "INFO", "WARN", "ERRR", "FATL", "6", "-1"};
    const std::vector<int> severities{0, 1, 2, 3, 4, 5, 6, -1};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(logger::SeverityCode(severities[i]), codes[i]);
    }
}

TEST(Logger, LevelDecidesWhatReachesTheFile)
{
    struct Case {
        std::string level;
        std::string written; // first letters of the messages that reach the file
    };
    // Letter case does not matter, an unknown level acts as "error", and "none" lets everything
    // through. The level "trace" is left out because its set-up writes a record of its own, which
    // would add a letter.
    const std::vector<Case> cases{
        {"error", "ef"},  {"ERROR", "ef"}, {"no such level", "ef"}, {"Warning", "wef"},
        {"info", "iwef"}, {"fatal", "f"},  {"none", "tdiwef"},
    };
    for (const auto& c : cases) {
        const qs::test::TempFolder folder;
        const auto file = folder / "Quillstave.log";
        logger::InitLogger(file.string(), c.level, false, false);
        LogOneOfEach();
        logger::FlushLogger();

        std::string written;
        for (const auto& line : Lines(ReadFile(file))) {
            // The line end is already gone, so the last character is the message. This relies on
            // no line being empty, since back() needs at least one character.
            written += line.back();
        }
        EXPECT_EQ(written, c.written) << c.level;
    }
}

TEST(Logger, TraceLevelAnnouncesItsSetUp)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    logger::InitLogger(file.string(), "trace", true, false);
    const auto lines = Lines(ReadFile(file));
    // Set-up itself writes exactly one record at this level, and it is read here without a flush.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("; finished InitLogger"));
    EXPECT_NE(lines[0].find("<TRAC> common/logger.cpp:"), std::string::npos);
}

// Each run's log starts afresh; nothing of the previous run's is kept beside it.
TEST(Logger, FileIsStartedAfreshAtSetUp)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the logger opens the file.
    std::ofstream(file) << "the previous run's log\n";
    logger::InitLogger(file.string(), "error", false, false);
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "Quillstave.log.1"));
    logger::InitLogger("", "error", false, false);
}

TEST(Logger, ControlCharactersInAMessageCannotStartALineOfTheirOwn)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    logger::InitLogger(file.string(), "error", true, false);
    // Control characters inside the message come out as visible escapes, but the line end at its
    // very end is not escaped and simply ends the record. Two records must therefore give exactly
    // two lines, or the forged text would stand as a line of its own.
    QS_LOG(error)
        << "listener ignored \"x\n2026-01-01 00:00:00 <ERRR> app/qsapp.cpp:1:main; forged\r\t\x1b[2J\x7f\u0085\"\n";
    QS_LOG(error) << "caf\u00e9 stays";
    logger::FlushLogger();
    const auto lines = Lines(ReadFile(file));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_TRUE(lines[0].ends_with(
        "; listener ignored \"x\\n2026-01-01 00:00:00 <ERRR> app/qsapp.cpp:1:main; forged\\r\\t\\x1b[2J\\x7f\\u0085\""))
        << lines[0];
    EXPECT_TRUE(lines[1].ends_with("; caf\u00e9 stays")) << "printable characters of any script are kept";
    logger::InitLogger("", "error", false, false);
}

// A terminal that reads bytes takes 0x85 for a line end and 0x9B for the start
// of an escape sequence, an editor breaks lines at U+2028 and U+2029, and the
// bidirectional controls turn the rest of a line round: none of them may reach
// the log as it is, while the bytes of other characters do.
TEST(Logger, StrayControlBytesAndLineSeparatorsAreEscaped)
{
    struct Case {
        std::string message;
        std::string written;
    };
    // Bytes 0x80 to 0x9F are escaped only where they are not part of a valid character. The
    // overlong sequence keeps its 0xE0 and has 0x80 and 0x85 escaped, while the euro sign in the
    // last row keeps its 0x82. The literal with 0x85 is split because a hex escape would otherwise
    // swallow the following "b" as another digit.
    const Case cases[] = {
        {"a\x85"
         "b",
         "a\\x85b"},
        {"a\x9b[2J", "a\\x9b[2J"},
        {"a\u2028"
         "b\u2029"
         "c",
         "a\\u2028b\\u2029c"},
        {"over\xe0\x80\x85long", "over\xe0\\x80\\x85long"},
        {"cut \xe2\x80", "cut \xe2\\x80"},
        // A peer's text that shows the rest of its line backwards, or hides a mark.
        {"peer \u202efdp.exe\u202c", "peer \\u202efdp.exe\\u202c"},
        {"\u200e\u200f\u2066\u2069\u061c\ufeffend", "\\u200e\\u200f\\u2066\\u2069\\u061c\\ufeffend"},
        {"\u20ac \u00e9 \xe9 \U0001f3b5 \u2027", "\u20ac \u00e9 \xe9 \U0001f3b5 \u2027"},
    };
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    logger::InitLogger(file.string(), "error", true, false);
    for (const auto& c : cases) QS_LOG(error) << c.message;
    logger::FlushLogger();
    const auto lines = Lines(ReadFile(file));
    // The loop below uses the line number as an index into the cases, so the counts must agree
    // before it runs.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].ends_with("; " + cases[i].written)) << lines[i];
    }
    logger::InitLogger("", "error", false, false);
}

// Whatever stands at the log's place, start-up neither writes through a link
// (its target would be emptied) nor waits on a named pipe without a reader (an
// open that blocks for ever, deaf to signals): the log goes to the standard
// error stream, which says why.
TEST(Logger, OnlyARegularFileAtTheLogsPlaceIsWritten)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    const auto precious = folder / "precious.txt";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    // Each entry puts something other than a regular file at the log's place. A failed assertion
    // inside one of these functions leaves only that function; the round still goes on.
    const Case cases[] = {
        {"a link to another file", [&] { std::filesystem::create_symlink(precious, file); }, "it is a symbolic link"},
        {"a link to nothing", [&] { std::filesystem::create_symlink(folder / "made.txt", file); },
         "it is a symbolic link"},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "it is not a regular file"},
        {"a folder", [&] { std::filesystem::create_directory(file); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        // The link's target is written anew in every round, so that the comparison at the end of
        // the round shows whether set-up emptied or changed it.
        std::ofstream(precious) << "the user's own\n";
        c.make();
        // The capture has to begin before set-up, because the reason for refusing the file is
        // reported during set-up.
        testing::internal::CaptureStderr();
        // Set-up runs on a thread of its own so that an open that blocks can be noticed after 30
        // seconds. The future of std::async waits in its destructor, so a blocked open must be set
        // free before the round is left.
        auto started = std::async(std::launch::async, [&] { logger::InitLogger(file.string(), "error", true, false); });
        if (started.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // Set free the open that waits for a reader, so that the failure shows instead of a hang.
            const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
            started.wait();
            // The log is sent elsewhere while the reader is still open, since writing to a pipe
            // that has lost its last reader raises a signal.
            logger::InitLogger("", "error", false, false);
            ::close(reader);
            testing::internal::GetCapturedStderr();
            ADD_FAILURE() << "start-up waited on the log's place";
            continue;
        }
        QS_LOG(error) << "still seen";
        logger::FlushLogger();
        const auto text = testing::internal::GetCapturedStderr();
        EXPECT_NE(text.find("could not open log file " + file.string() + ": " + c.reason), std::string::npos) << text;
        EXPECT_NE(text.find("; still seen\n"), std::string::npos) << text;
        EXPECT_EQ(ReadFile(precious), "the user's own\n");
        // A link to nothing must not cause its target to be created either.
        EXPECT_FALSE(std::filesystem::exists(folder / "made.txt"));
        EXPECT_FALSE(std::filesystem::exists(folder / "Quillstave.log.1")) << "nothing is kept beside the log";
        logger::InitLogger("", "error", false, false);
        std::filesystem::remove_all(file);
    }
}

// A full log starts afresh and says so: it never takes more than its limit,
// and no copy of it is kept beside it.
TEST(Logger, AFullFileStartsAfreshAndTheLogNeverTakesMoreThanTheLimit)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    constexpr std::uintmax_t kLimit = 4096;
    // The limit is given in bytes. Each line is longer than 50 bytes with its time and place, so
    // the 1000 records below need more than 50000 bytes and fill the file several times over.
    logger::InitLogger(file.string(), "error", true, false, kLimit);
    for (int i = 0; i < 1000; ++i) {
        QS_LOG(error) << "record " << i;
    }
    logger::FlushLogger();

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Quillstave.log"}));
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    const auto lines = Lines(ReadFile(file));
    ASSERT_GE(lines.size(), 2U);
    // The notice is a warning, yet it appears although the level is "error", and it is the first
    // line of the restarted file.
    EXPECT_NE(lines.front().find(" <WARN> common/logger.cpp:"), std::string::npos) << lines.front();
    EXPECT_TRUE(lines.front().ends_with("; the log reached its size limit of 4096 bytes: the earlier records of this "
                                        "run were left out"))
        << lines.front();
    // One line is the notice and the others are the latest records without a gap. With 41 lines,
    // 40 are records, so the first of them is 1000 - 40 = 960 and the last is 999.
    EXPECT_TRUE(lines[1].ends_with("; record " + std::to_string(1000 - (lines.size() - 1)))) << lines[1];
    EXPECT_TRUE(lines.back().ends_with("; record 999"));
    logger::InitLogger("", "error", false, false);
}

TEST(Logger, MessageEndingWithLineEndGetsNoSecond)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    logger::InitLogger(file.string(), "error", true, false);
    QS_LOG(error) << "ends here\n";
    // An empty message still makes a line, which ends right after the separator; this is the last
    // thing the file must hold.
    QS_LOG(error) << "";
    const auto text = ReadFile(file);
    EXPECT_NE(text.find("; ends here\n"), std::string::npos);
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("; \n"));
}

TEST(Logger, EmptyFileNameLogsToStandardError)
{
    testing::internal::CaptureStderr();
    logger::InitLogger("", "error", false, false);
    QS_LOG(error) << "to the console";
    QS_LOG(info) << "filtered";
    logger::FlushLogger();
    const auto text = testing::internal::GetCapturedStderr();
    // Set-up echoes its arguments before anything is logged, with the two flags shown as 0 and 0.
    // The capture must therefore begin before InitLogger is called.
    EXPECT_TRUE(text.starts_with("InitLogger(, error, 0, 0)\n"));
    EXPECT_NE(text.find("<ERRR> common/logger_test.cpp:"), std::string::npos);
    EXPECT_NE(text.find("; to the console\n"), std::string::npos);
    EXPECT_EQ(text.find("filtered"), std::string::npos);
}

TEST(Logger, UnwritableFileFallsBackToStandardError)
{
    const qs::test::TempFolder folder;
    // The folder in this path does not exist, so the file cannot be opened; the record must still
    // appear, after a note about the failure.
    const auto file = folder / "missing folder" / "Quillstave.log";
    testing::internal::CaptureStderr();
    logger::InitLogger(file.string(), "error", true, false);
    QS_LOG(error) << "still seen";
    const auto text = testing::internal::GetCapturedStderr();
    EXPECT_NE(text.find("could not open log file"), std::string::npos);
    EXPECT_NE(text.find("; still seen\n"), std::string::npos);
}

TEST(Logger, RejectedRecordNeverBuildsItsMessage)
{
    const qs::test::TempFolder folder;
    logger::InitLogger((folder / "Quillstave.log").string(), "error", false, false);
    int built = 0;
    const auto message = [&built] {
        ++built;
        return "expensive";
    };
    // The right-hand side is not evaluated when the level rejects the record. A logging statement
    // must therefore hold no side effect that the program depends on.
    QS_LOG(debug) << message();
    EXPECT_EQ(built, 0);
    QS_LOG(error) << message();
    EXPECT_EQ(built, 1);
}

// A switched-off record is never opened: no sink is asked about it, no lock
// is taken and no clock read. The sink here counts what it is asked.
TEST(Logger, SwitchedOffLevelIsDecidedBeforeARecordIsOpened)
{
    // A backend that takes records and drops them. Only the filter of its sink matters here:
    // Boost.Log asks the filter of each sink when a record is opened, so a count of zero means
    // that no record was opened.
    class Refusing : public boost::log::sinks::basic_sink_backend<boost::log::sinks::synchronized_feeding> {
    public:
        void consume(const boost::log::record_view&) {}
    };
    using Sink = boost::log::sinks::synchronous_sink<Refusing>;
    const qs::test::TempFolder folder;
    logger::InitLogger((folder / "Quillstave.log").string(), "warning", false, false);
    int asked = 0;
    const auto sink = boost::make_shared<Sink>();
    sink->set_filter([&asked](const boost::log::attribute_value_set&) {
        ++asked;
        // Refusing the record keeps it from this backend, while the counter has already noted the
        // question.
        return false;
    });
    boost::log::core::get()->add_sink(sink);
    QS_LOG(trace) << "t";
    QS_LOG(debug) << "d";
    QS_LOG(info) << "i";
    EXPECT_EQ(asked, 0);
    QS_LOG(warning) << "w";
    EXPECT_EQ(asked, 1);
    // The core outlives this test and the filter refers to a local counter, so a sink left in
    // place would write to a variable that is gone.
    boost::log::core::get()->remove_sink(sink);
}

TEST(Logger, WhatIsTakenFollowsTheLevelAndAnOpenCapture)
{
    struct Case {
        std::string level;
        logger::severity_level lowest;
    };
    const qs::test::TempFolder folder;
    // Each level is paired with the lowest severity it lets through, so for "info" the severities
    // info, warning, error and fatal are taken.
    for (const Case& c : {Case{"error", logger::error}, Case{"info", logger::info}, Case{"none", logger::trace},
                          Case{"no such level", logger::error}, Case{"fatal", logger::fatal}}) {
        logger::InitLogger((folder / "Quillstave.log").string(), c.level, false, false);
        for (int severity = logger::trace; severity <= logger::fatal; ++severity) {
            EXPECT_EQ(logger::IsTaken(static_cast<logger::severity_level>(severity)), severity >= c.lowest)
                << c.level << " " << severity;
        }
        {
            // A capture sees every record while it is open, and only then.
            const qs::test::LogCapture capture;
            EXPECT_TRUE(logger::IsTaken(logger::trace)) << c.level;
            QS_LOG(trace) << "seen";
            EXPECT_EQ(capture.Count("seen"), 1u) << c.level;
        }
        // Once the capture is closed the level decides again, so trace is taken only where it is
        // the lowest severity, which is the case for "none".
        EXPECT_EQ(logger::IsTaken(logger::trace), c.lowest == logger::trace) << c.level;
    }
    logger::InitLogger("", "error", false, false);
}

} // namespace
