/*
 * Checks that Trace writes a warning that carries the place passed by the caller instead of its
 * own. One test reads the log file at several levels, the other reads a captured record.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/logger.h"
#include "common/trace.h"
#include "testsupport/logcapture.h"
#include "testsupport/tempfolder.h"

namespace {

// Returns all that one Trace call leaves in a fresh log. The third argument of InitLogger is true,
// and the file is read without a flush.
std::string TraceIntoLog(const std::string& level)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    logger::InitLogger(file.string(), level, true, false);
    qs::debug::Trace("/src/qscore/markings/lyric.cpp", "CreateDisplayObjects", "x is not valid ", 120);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Trace, IsAWarningWithTheCallersPlace)
{
    EXPECT_EQ(TraceIntoLog("error"), "");
    for (const auto* level : {"warning", "info", "trace", "none"}) {
        const auto text = TraceIntoLog(level);
        // The text is searched, not compared whole, because the level "trace" also logs a record
        // at set-up. The path is cut to its last folder and name.
        EXPECT_NE(text.find(" <WARN> markings/lyric.cpp:120:CreateDisplayObjects; x is not valid \n"),
                  std::string::npos)
            << level << ": " << text;
    }
}

TEST(Trace, EmptyMessageEndsTheLineAfterTheFunction)
{
    const qs::test::LogCapture capture;
    qs::debug::Trace("beam.cpp", "Draw", "", 7);
    const auto records = capture.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, logger::warning);
    EXPECT_TRUE(records[0].text.ends_with(" <WARN> beam.cpp:7:Draw; ")) << records[0].text;
    EXPECT_FALSE(records[0].timestamp.empty());
}

} // namespace
