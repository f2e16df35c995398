#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <boost/log/core.hpp>
#include <boost/log/sinks/basic_sink_backend.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>

#include "common/logger.h"
#include "testsupport/logcapture.h"
#include "testsupport/tempfolder.h"

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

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
    const int line = __LINE__ + 1;
    QS_LOG(warning) << "value " << 42;

    const auto records = capture.Records();
    ASSERT_EQ(records.size(), 1u);
    const auto& record = records.front();
    EXPECT_EQ(record.severity, logger::warning);
    EXPECT_EQ(record.line, line);
    EXPECT_EQ(record.timestamp, __TIMESTAMP__);
    EXPECT_NE(record.function.find("LineCarriesTimeSeverityPlaceFunctionAndMessage"), std::string::npos);
    // "2026-01-24 12:11:18" is 19 characters.
    const auto place = " <WARN> common/logger_test.cpp:" + std::to_string(line) + ":" + record.function + "; value 42";
    EXPECT_EQ(record.text.substr(19), place);
    EXPECT_EQ(record.text[4], '-');
    EXPECT_EQ(record.text[10], ' ');
    EXPECT_EQ(record.text[16], ':');
}

TEST(Logger, ShortFileNameKeepsLastFolderAndName)
{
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
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("; finished InitLogger"));
    EXPECT_NE(lines[0].find("<TRAC> common/logger.cpp:"), std::string::npos);
}

TEST(Logger, FileIsStartedAfreshAtSetUpAndThePreviousRunsLogIsKeptBesideIt)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    const auto kept = folder / "Quillstave.log.1";
    std::ofstream(kept) << "the log before that\n";
    std::ofstream(file) << "the previous run's log\n";
    logger::InitLogger(file.string(), "error", false, false);
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_EQ(ReadFile(kept), "the previous run's log\n");

    // A run that logged nothing does not push out the one that did.
    logger::InitLogger(file.string(), "error", false, false);
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_EQ(ReadFile(kept), "the previous run's log\n");
    logger::InitLogger("", "error", false, false);
}

TEST(Logger, ControlCharactersInAMessageCannotStartALineOfTheirOwn)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    logger::InitLogger(file.string(), "error", true, false);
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

TEST(Logger, AFullFileIsSetAsideOnceAndTheLogNeverTakesMoreThanTwiceTheLimit)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    constexpr std::uintmax_t kLimit = 4096;
    logger::InitLogger(file.string(), "error", true, false, kLimit);
    for (int i = 0; i < 1000; ++i) {
        QS_LOG(error) << "record " << i;
    }
    logger::FlushLogger();

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Quillstave.log", "Quillstave.log.1"}));
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    EXPECT_LE(std::filesystem::file_size(folder / "Quillstave.log.1"), kLimit);
    EXPECT_TRUE(Lines(ReadFile(file)).back().ends_with("; record 999"));
    const auto older = Lines(ReadFile(folder / "Quillstave.log.1"));
    ASSERT_FALSE(older.empty());
    EXPECT_TRUE(older.back().ends_with("; record " + std::to_string(999 - Lines(ReadFile(file)).size())))
        << "the set-aside file ends where the current one starts";
    logger::InitLogger("", "error", false, false);
}

TEST(Logger, MessageEndingWithLineEndGetsNoSecond)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    logger::InitLogger(file.string(), "error", true, false);
    QS_LOG(error) << "ends here\n";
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
    EXPECT_TRUE(text.starts_with("InitLogger(, error, 0, 0)\n"));
    EXPECT_NE(text.find("<ERRR> common/logger_test.cpp:"), std::string::npos);
    EXPECT_NE(text.find("; to the console\n"), std::string::npos);
    EXPECT_EQ(text.find("filtered"), std::string::npos);
}

TEST(Logger, UnwritableFileFallsBackToStandardError)
{
    const qs::test::TempFolder folder;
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
    QS_LOG(debug) << message();
    EXPECT_EQ(built, 0);
    QS_LOG(error) << message();
    EXPECT_EQ(built, 1);
}

// A switched-off record is never opened: no sink is asked about it, no lock
// is taken and no clock read. The sink here counts what it is asked.
TEST(Logger, SwitchedOffLevelIsDecidedBeforeARecordIsOpened)
{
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
        return false;
    });
    boost::log::core::get()->add_sink(sink);
    QS_LOG(trace) << "t";
    QS_LOG(debug) << "d";
    QS_LOG(info) << "i";
    EXPECT_EQ(asked, 0);
    QS_LOG(warning) << "w";
    EXPECT_EQ(asked, 1);
    boost::log::core::get()->remove_sink(sink);
}

TEST(Logger, WhatIsTakenFollowsTheLevelAndAnOpenCapture)
{
    struct Case {
        std::string level;
        logger::severity_level lowest;
    };
    const qs::test::TempFolder folder;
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
        EXPECT_EQ(logger::IsTaken(logger::trace), c.lowest == logger::trace) << c.level;
    }
    logger::InitLogger("", "error", false, false);
}

} // namespace
