// The byte layer of Standard MIDI Files: header and chunks, variable-length
// numbers, running status, and what a damaged file does to it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "io/smfbytes.h"
#include "qscore/io/smfblok.h"
#include "qscore/io/tiob.h"
#include "testsupport/filebytes.h"
#include "testsupport/tempfolder.h"

namespace qs {
namespace {

using ByteVector = std::vector<std::uint8_t>;

// An owned copy, so that an event's data can be compared with a ByteVector and kept after the
// block has moved on.
ByteVector DataOf(const SmfEvent& event) { return {event.data.begin(), event.data.end()}; }

// Byte strings go through real files: reading tests write one and walk it with the block, writing
// tests let the block fill one and look at its bytes. The reader stays open after Events, so a
// test can still ask it for its chunk count.
class SmfChunks : public ::testing::Test {
protected:
    // Opens the bytes as a file and reads every event of track n.
    std::vector<SmfEvent> Events(const std::string& file, int track = 0)
    {
        Open(file);
        tiob block;
        EXPECT_EQ(block.OpenForReading(reader, track), 1);
        std::vector<SmfEvent> events;
        // The guard ends the loop after 1000 events, so a block that never reports its end fails
        // the test instead of hanging it.
        for (int guard = 0; guard < 1000 && !block.IsEnded(); ++guard) {
            events.push_back(block.GetEvent());
            // Copy channel data out of the block before it is reused.
            if (events.back().kind == SmfEvent::Channel) {
                channelData.push_back(DataOf(events.back()));
            }
        }
        // Asking once more past the end has to give an end event again, not read further bytes.
        EXPECT_TRUE(block.GetEvent().end) << "the end stays";
        return events;
    }

    // A reader that is already open answers -1, so a test that opens several files in turn closes
    // the reader between them. ASSERT_EQ needs a function returning void, and its failure leaves
    // only this one.
    void Open(const std::string& file)
    {
        test::WriteFileBytes(folder / "in.mid", file);
        ASSERT_EQ(reader.OpenForReading(folder / "in.mid"), 1);
    }

    // Writes a file of one track through the writer's block and gives its bytes.
    std::string Written(const std::function<void(tiob&)>& put)
    {
        smfblok file;
        EXPECT_EQ(file.OpenForWriting(folder / "out.mid", 0, 1, 240), 1);
        tiob block;
        EXPECT_EQ(block.OpenForWriting(file), 8);
        put(block);
        // The block closes before the file, since its Close fills in the chunk length, and the
        // file closes before its bytes are read back.
        block.Close();
        EXPECT_EQ(file.Close(), 1);
        // The header chunk takes 14 bytes (id 4, length 4, fields 6), so what is left starts at
        // "MTrk".
        return test::ReadFileBytes(folder / "out.mid").substr(14);
    }

    test::TempFolder folder;
    smfblok reader;
    // Filled by channel events alone, so its index can lag behind that of the events: after a meta
    // event, events[3] goes with channelData[2].
    std::vector<ByteVector> channelData;
};

TEST_F(SmfChunks, VariableLengthNumbersAreWrittenInSevenBitGroups)
{
    // 127 is the last value to fit one byte; 128 is 1 * 128 + 0, hence 81 00. 0x0FFFFFFF fills 28
    // bits, four groups of seven, and every byte but the last has its high bit set.
    const std::pair<std::uint32_t, std::string> cases[] = {
        {0, std::string(1, '\0')}, {127, "\x7F"}, {128, std::string("\x81\x00", 2)}, {0x0FFFFFFF, "\xFF\xFF\xFF\x7F"}};
    for (const auto& [value, bytes] : cases) {
        std::string out;
        AppendVariableLength(out, value);
        EXPECT_EQ(out, bytes) << value;
    }
}

TEST_F(SmfChunks, HeaderFieldsAndWhereTheFirstChunkStarts)
{
    // A header length of 8 puts two more bytes before the first track, which then starts at byte
    // 16 instead of 14. Both chunks are found only if the announced length is followed.
    Open(test::SmfHeader(1, 2, 480, 8) + test::SmfTrack(test::Bytes("\x00\xFF\x2F\x00")) +
         test::SmfTrack(std::string("\x00\xFF\x2F\x00", 4)));
    EXPECT_EQ(reader.format, 1);
    EXPECT_EQ(reader.trackCount, 2);
    EXPECT_EQ(reader.division, 480);
    EXPECT_EQ(reader.headerLength, 8U);
    EXPECT_EQ(reader.ChunkCount(), 2);

    smfblok empty;
    test::WriteFileBytes(folder / "empty.mid", test::SmfHeader(0, 0, 96));
    EXPECT_EQ(empty.OpenForReading(folder / "empty.mid"), 1);
    EXPECT_EQ(empty.ChunkCount(), 0);
    // An object that is still open refuses a second opening with -1, apart from the 0 for a file
    // it can't open.
    EXPECT_EQ(empty.OpenForReading(folder / "empty.mid"), -1);
}

TEST_F(SmfChunks, OnlyFilesStartingWithTheHeaderIdOpen)
{
    const std::string notMidi[] = {"RIFF" + test::SmfHeader(0, 1, 96).substr(4), "MThd\0\0", ""};
    for (const auto& bytes : notMidi) {
        smfblok file;
        test::WriteFileBytes(folder / "x.mid", bytes);
        EXPECT_EQ(file.OpenForReading(folder / "x.mid"), 0);
    }
    smfblok missing;
    EXPECT_EQ(missing.OpenForReading(folder / "none.mid"), 0);
    EXPECT_EQ(missing.OpenForReading(folder.Path()), 0);
}

TEST_F(SmfChunks, RunningStatusCarriesOverMetaEventsAndStartsAsNoteOn)
{
    // The first event has no status byte and is taken as 0x90. The last has none either and takes
    // up the 0x90 from before the meta event.
    const auto events =
        Events(test::SmfHeader(0, 1, 96) +
               test::SmfTrack(std::string("\x00\x3C\x64\x00\x90\x3C\x64\x00\xFF\x05\x01\x41\x00\x3C\x00", 15)));
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[0].kind, SmfEvent::Channel);
    EXPECT_EQ(events[0].status, 0x90);
    EXPECT_EQ(channelData[0], (ByteVector{0x3C, 0x64}));
    EXPECT_EQ(events[2].kind, SmfEvent::Meta);
    EXPECT_EQ(events[2].status, 0x05);
    EXPECT_EQ(DataOf(events[2]), ByteVector{0x41});
    EXPECT_EQ(events[3].status, 0x90);
    EXPECT_EQ(channelData[2], (ByteVector{0x3C, 0x00}));
    EXPECT_TRUE(events[3].damage.empty());
}

TEST_F(SmfChunks, SystemExclusiveAndEndOfTrack)
{
    // The delta 81 00 is 128 ticks. A note follows the end-of-track event within the chunk, to
    // show that reading stops there.
    const auto events =
        Events(test::SmfHeader(0, 1, 96) +
               test::SmfTrack(std::string("\x00\xF0\x03\x43\x10\xF7\x81\x00\xFF\x2F\x00\x00\x90\x3C\x40", 15)));
    ASSERT_EQ(events.size(), 2U) << "nothing after the end-of-track event is read";
    EXPECT_EQ(events[0].kind, SmfEvent::SysEx);
    EXPECT_EQ(events[0].status, 0xF0);
    EXPECT_EQ(DataOf(events[0]), (ByteVector{0x43, 0x10, 0xF7}));
    EXPECT_EQ(events[1].delta, 128U);
    EXPECT_TRUE(events[1].end);
}

TEST_F(SmfChunks, SystemStatusBytesTakeNoDataAndDoNotBecomeRunningStatus)
{
    const auto events =
        Events(test::SmfHeader(0, 1, 96) + test::SmfTrack(std::string("\x00\xB0\x07\x64\x00\xF8\x00\x0A\x40", 9)));
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[1].status, 0xF8);
    EXPECT_TRUE(events[1].data.empty());
    EXPECT_EQ(events[2].status, 0xB0);
    // Index 2 because the F8 message counts as a channel event too and left an empty entry at
    // index 1.
    EXPECT_EQ(channelData[2], (ByteVector{0x0A, 0x40}));
}

TEST_F(SmfChunks, DamagedTracksEndAtTheDamageWithoutReadingPastTheirChunk)
{
    // soundEvents counts the events before the damage; one more event follows them, carrying both
    // the damage and the end.
    struct Case {
        const char* what;
        std::string events;
        std::size_t soundEvents;
    };
    // None of these tracks has an end-of-track event, so the end comes from the damage itself. In
    // the second, the length 7F asks for 127 bytes where one is left.
    const Case cases[] = {
        {"delta of five bytes", std::string("\x00\x90\x3C\x40\xFF\xFF\xFF\xFF\x7F\x3C\x00", 11), 1},
        {"meta length past the chunk", std::string("\x00\x90\x3C\x40\x00\xFF\x01\x7F\x41", 9), 1},
        {"status byte as data", std::string("\x00\x90\x3C\x40\x00\x90\x3C\x90", 8), 1},
        {"message cut by the chunk", std::string("\x00\x90\x3C", 3), 0},
        {"meta length of five bytes", std::string("\x00\xFF\x01\x80\x80\x80\x80\x01", 8), 0},
    };
    for (const Case& c : cases) {
        const auto events = Events(test::SmfHeader(0, 1, 96) + test::SmfTrack(c.events));
        // Without this the next round's opening would give -1.
        reader.Close();
        ASSERT_EQ(events.size(), c.soundEvents + 1) << c.what;
        EXPECT_FALSE(events.back().damage.empty()) << c.what;
        EXPECT_TRUE(events.back().end) << c.what;
    }
}

TEST_F(SmfChunks, AChunkLongerThanTheFileEndsWithTheFile)
{
    std::string file = test::SmfHeader(1, 3, 96) + test::SmfTrack(std::string("\x00\x90\x3C\x40\x10\x80\x3C\x40", 8));
    // Byte 14 + 7 is the lowest byte of the track's length, which now claims 100 bytes where 8
    // follow.
    file[14 + 7] = 100;
    const auto events = Events(file);
    EXPECT_EQ(reader.ChunkCount(), 1) << "more tracks announced than present";
    // The block ends with its last whole event; no extra end event is added.
    EXPECT_EQ(events.size(), 2U);
    tiob beyond;
    // Tracks count from 0, so 1 is already past the only chunk.
    EXPECT_EQ(beyond.OpenForReading(reader, 1), 0);
}

TEST_F(SmfChunks, WritingLeavesOutRepeatedStatusUntilAMetaOrSystemExclusiveEvent)
{
    const std::string bytes = Written([](tiob& block) {
        const ByteVector on = {0x90, 0x3C, 0x40};
        block.PutChannelEvent(0, on);
        block.PutChannelEvent(0, on);
        block.PutMetaEvent(0x05, 0, ByteVector{0x41});
        block.PutChannelEvent(128, on);
        block.PutSysExEvent(0, ByteVector{0x43, 0xF7});
        // An empty system exclusive event writes nothing, not even its delta.
        block.PutSysExEvent(0, ByteVector{});
        // Given without a status, this message goes out with the 0x90 last used, written in full
        // because a system exclusive event came before it.
        block.PutChannelEvent(0, ByteVector{0x3C, 0x00});
    });
    const std::string events("\x00\x90\x3C\x40"
                             "\x00\x3C\x40"
                             "\x00\xFF\x05\x01\x41"
                             "\x81\x00\x90\x3C\x40"
                             "\x00\xF0\x02\x43\xF7"
                             "\x00\x90\x3C\x00",
                             26);
    EXPECT_EQ(bytes, test::SmfTrack(events)) << "Close patches the chunk length";
}

TEST_F(SmfChunks, TheFirstChannelMessageAlwaysCarriesItsStatus)
{
    EXPECT_EQ(Written([](tiob& block) {
                  block.PutChannelEvent(0, ByteVector{0x3C, 0x40});
              }),
              test::SmfTrack(std::string("\x00\x90\x3C\x40", 4)));
}

TEST_F(SmfChunks, AFailedWriteIsReportedAndLeavesNoFile)
{
    smfblok file;
    // Opening succeeds even though the folder doesn't exist; the failure shows only when Close
    // returns 0.
    ASSERT_EQ(file.OpenForWriting(folder / "no folder" / "out.mid", 0, 1, 240), 1);
    EXPECT_EQ(file.OpenForWriting(folder / "again.mid", 0, 1, 240), -1);
    EXPECT_EQ(file.Close(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "no folder" / "out.mid"));
}

} // namespace
} // namespace qs
