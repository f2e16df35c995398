/*
 * Writes short and system exclusive messages to a trace in a temporary folder and compares the
 * file byte for byte, then tries paths the trace must refuse. Traces whose output is read back
 * live in an inner block, so the file is closed before the test looks at it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/midimessage.h"
#include "platform/miditracefile.h"
#include "testsupport/filebytes.h"
#include "testsupport/logcapture.h"
#include "testsupport/tempfolder.h"

namespace platform {
namespace {

TEST(MidiTraceFile, WritesEachShortMessageAsALineWithItsTime)
{
    qs::test::TempFolder folder;
    {
        MidiTraceFile trace(folder / "playerlog.txt");
        ASSERT_TRUE(trace.IsOpen());
        trace.WriteShort(1500, PackShortMessage(0x90, 60, 100), "");
        trace.WriteShort(1750, PackShortMessage(0x80, 60, 0), "stopping buf 1");
        trace.WriteShort(-50, PackShortMessage(0xB0, 7, 127), "");
        // The status is the low byte, the first data byte the next, and the last column takes all
        // the bits above them: 0x12345600 gives 0, 0x56 and 0x1234, so that column needs room for
        // four hex digits.
        trace.WriteShort(0, 0x12345600u | 0x00u, ""); // no status: zero prints without its 0x
    }
    EXPECT_EQ(qs::test::ReadFileBytes(folder / "playerlog.txt"),
              "time     1500 data 0x90  144 0x3c   60 0x0064    100 note on\n"
              "time     1750 data 0x80  128 0x3c   60 000000      0  stopping buf 1 note off\n"
              "time      -50 data 0xb0  176 0x07    7 0x007f    127\n"
              "time        0 data 0000    0 0x56   86 0x1234   4660\n");
}

TEST(MidiTraceFile, WritesASystemExclusiveMessageTenBytesToALine)
{
    qs::test::TempFolder folder;
    {
        MidiTraceFile trace(folder / "playerlog.txt");
        const std::vector<std::uint8_t> one{0xF7};
        trace.WriteLong(20, one);
        std::vector<std::uint8_t> twelve(12, 0x01);
        twelve.front() = 0xF0;
        twelve.back() = 0xF7;
        trace.WriteLong(40, twelve);
    }
    // Breaks fall after byte 0 and byte 10, so twelve bytes split into 1, 10 and 1. A newline also
    // ends the message, which leaves an empty line after a message of one byte.
    EXPECT_EQ(qs::test::ReadFileBytes(folder / "playerlog.txt"),
              "time       20 data length1 sysex\n"
              "0xf7    247\n"
              "\n"
              "time       40 data length12 sysex\n"
              "0xf0    240\n"
              "0x01    1 0x01    1 0x01    1 0x01    1 0x01    1 0x01    1 0x01    1 0x01    1 0x01    1 0x01    1\n"
              "0xf7    247 \n");
}

TEST(MidiTraceFile, ATraceThatCannotBeOpenedDropsItsLines)
{
    qs::test::TempFolder folder;
    MidiTraceFile trace(folder / "no folder" / "playerlog.txt");
    EXPECT_FALSE(trace.IsOpen());
    trace.WriteShort(0, PackShortMessage(0x90, 60, 100), "");
    trace.WriteLong(0, std::vector<std::uint8_t>{0xF0, 0xF7});
    // Refusing the path must not create the folder that was lacking.
    EXPECT_FALSE(std::filesystem::exists(folder / "no folder"));
}

// The trace's name comes from the settings, relative to where the program was
// started: a link there keeps its target, and a pipe gets nothing (with no
// reader, opening it for writing would hold the play for ever).
TEST(MidiTraceFile, OnlyARegularFileIsWritten)
{
    qs::test::TempFolder folder;
    qs::test::WriteFileBytes(folder / "precious.txt", "keep me");
    std::filesystem::create_symlink(folder / "precious.txt", folder / "link.txt");
    {
        // Told at the log's default level ("error"), where the user finds it.
        qs::test::LogCapture log;
        MidiTraceFile trace(folder / "link.txt");
        EXPECT_FALSE(trace.IsOpen());
        trace.WriteShort(0, PackShortMessage(0x90, 60, 100), "");
        // The write after the refusal adds no record of its own.
        ASSERT_EQ(log.Records().size(), 1u);
        EXPECT_EQ(log.Records().front().severity, logger::error);
    }
    EXPECT_EQ(qs::test::ReadFileBytes(folder / "precious.txt"), "keep me");

    const auto pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A non-blocking reader opens without waiting for a writer, and its presence lets a trace that
    // wrongly opened the pipe fail the checks below instead of hanging the test.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    {
        MidiTraceFile trace(pipe);
        EXPECT_FALSE(trace.IsOpen());
        trace.WriteShort(0, PackShortMessage(0x90, 60, 100), "");
    }
    char byte = 0;
    // With no writer left, read gives 0; -1 would mean no data either, so both show that no byte
    // arrived.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

} // namespace
} // namespace platform
