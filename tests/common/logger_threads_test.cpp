/*
 * Lets three threads log to one file at the same time, then reads the file back and checks it line
 * by line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/logger.h"
#include "testsupport/tempfolder.h"

namespace {

// The play timer, the listener and the user-interface thread all log; their
// lines must come out whole.
TEST(LoggerThreads, LinesFromSeveralThreadsNeverInterleave)
{
    constexpr int kThreads = 3;
    constexpr int kRecords = 300;
    const qs::test::TempFolder folder;
    const auto file = folder / "Quillstave.log";
    logger::InitLogger(file.string(), "info", false, false);

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is copied, since the loop variable changes while the threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < kRecords; ++i) {
                QS_LOG(info) << "thread " << t << " record " << i << " end";
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Flushing comes after the joins, when no more records can arrive, so the file is complete
    // when read.
    logger::FlushLogger();

    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        EXPECT_TRUE(line.ends_with(" end")) << line;
        // One severity mark per line shows that no second record was joined to it, and the total
        // of 3 * 300 = 900 shows that none was lost.
        EXPECT_EQ(line.find("<INFO>"), line.rfind("<INFO>")) << line;
    }
    EXPECT_EQ(lines, kThreads * kRecords);
}

} // namespace
