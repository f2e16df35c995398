// Controllers, channel pressure, pitch wheel and system exclusive in Standard
// MIDI Files: read from bytes written out by hand, and written and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "io/smfbytes.h"
#include "qscore/context/filter.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/song/isong.h"
#include "testsupport/filebytes.h"
#include "testsupport/kitevents.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkit.h"
#include "testsupport/tempfolder.h"

namespace qs::test {
namespace {

using Data = std::vector<std::uint8_t>;

// Delta 0, then the end-of-track meta event with no data. The literal begins with a zero byte, so
// it must go through Bytes: a std::string built straight from it would stop there and be empty.
const std::string kEnd = Bytes("\x00\xFF\x2F\x00");

class MidiEventsTest : public ::testing::Test, public SongKit {
protected:
    // Writes the bytes to in.mid and loads them at start tick 0 with a reader made for this call.
    // The loaded song is handed back in the result and is not assigned to the fixture's song,
    // which Export saves.
    MidiFileReader::LoadResult Import(const std::string& bytes, const Filter* filter = nullptr)
    {
        WriteFileBytes(folder / "in.mid", bytes);
        MidiFileReader reader(&context, "test");
        return reader.LoadFile(
            folder / "in.mid", [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, filter);
    }
    // Saves the fixture's song and returns the raw bytes of the file. The check is an EXPECT
    // because a gtest ASSERT cannot be used in a function that returns a value, so a failed save
    // still goes on to the read.
    std::string Export(const Filter* filter = nullptr)
    {
        MidiFileWriter writer(&context, "test");
        EXPECT_TRUE(writer.SaveFile(song.get(), folder / "out.mid", 0, 77, true, filter));
        return ReadFileBytes(folder / "out.mid");
    }
    static std::vector<EventRecord> Events(const ISong& loaded) { return EventsIn(loaded.GetNoteList()); }

    TempFolder folder;
};

TEST_F(MidiEventsTest, ChannelMessagesAndSysExBecomeEventObjects)
{
    // Division 240: file ticks are song ticks.
    const std::string events = Bytes("\x00\xB3\x07\x64" // volume at tick 0: the track's velocity
                                     "\x01\xB3\x07\x50" // volume later: an event
                                     "\x10\xD3\x5A"     // channel pressure
                                     "\x10\xE3\x00\x40" // pitch wheel
                                     "\x10\xF0\x04\x43\x10\x4C\xF7") +
                               kEnd;
    const auto [loaded, counts, ok] = Import(SmfHeader(1, 1, 240) + SmfTrack(events));
    ASSERT_TRUE(ok);
    // Both volume messages are counted, though the one at tick 0 leaves no event. That is why the
    // counts add up to five while the note list holds four.
    EXPECT_EQ(counts.at("ControlChange"), 2u);
    EXPECT_EQ(counts.at("ChannelPressure"), 1u);
    EXPECT_EQ(counts.at("PitchWheel"), 1u);
    EXPECT_EQ(counts.at("SysEx"), 1u);
    const auto found = Events(*loaded);
    ASSERT_EQ(found.size(), 4u);
    // Running sums of the deltas: 0 + 1 = 1, then 0x10 more each time gives 17, 33 and 49.
    const std::vector<Tick> ticks = {1, 17, 33, 49};
    const std::vector<std::uint8_t> statuses = {0xB0, 0xD0, 0xE0, 0xF0};
    // The SysEx length byte 0x04 is not part of the data, but the closing 0xF7 is.
    const std::vector<Data> data = {{7, 0x50}, {0x5A}, {0x00, 0x40}, {0x43, 0x10, 0x4C, 0xF7}};
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].tick, ticks[i]);
        EXPECT_EQ(found[i].status, statuses[i]);
        EXPECT_EQ(found[i].data, data[i]);
        // Status and channel are held apart: 0xB3 becomes status 0xB0 on channel 3. The SysEx,
        // last of the four, carries no channel and reads 0.
        EXPECT_EQ(found[i].channel, i == 3 ? 0 : 3);
        EXPECT_NE(found[i].stave, nullptr);
    }
    ASSERT_FALSE(loaded->GetTracks().empty());
    // 100 is the 0x64 of the volume at tick 0; the later 0x50 must not replace it.
    EXPECT_EQ(loaded->GetTracks().front()->GetVelocity(), 100);
    EXPECT_EQ(loaded->GetTracks().front()->GetChannel(), 3);
}

TEST_F(MidiEventsTest, ChannelMessagesAndTheSmpteOffsetAreLoggedAsInformation)
{
    // Division 480: half a song tick to a file tick. The note makes it music.
    const std::string events = Bytes("\x00\xFF\x54\x05\x60\x00\x03\x00\x00" // SMPTE offset
                                     "\x03\xB3\x07\x50"
                                     "\x00\x93\x3C\x40\x60\x83\x3C\x40") +
                               kEnd;
    // The capture has to exist before Import runs, since the messages are logged during the load.
    LogCapture log;
    const auto [loaded, counts, ok] = Import(SmfHeader(1, 1, 480) + SmfTrack(events));
    ASSERT_TRUE(ok);
    const auto records = log.Records();
    // Three file ticks at 240 / 480 give time 1.5, and the status is logged with its channel still
    // in it. Whole messages are compared, so the blank after "ignored" counts.
    for (const char* text : {"midi event time 1.5 status 0xB3 length 2 used", "SMPTE offset = 96 0 3 0 0 ignored "}) {
        const auto found = std::ranges::find_if(records, [text](const CapturedRecord& r) { return r.message == text; });
        ASSERT_NE(found, records.end()) << text;
        EXPECT_EQ(found->severity, logger::info) << text;
    }
}

TEST_F(MidiEventsTest, TheImportFilterRefusesKindsAndControllers)
{
    // Four of a kind: the import drops a track that holds fewer objects.
    const std::string events = Bytes("\x01\xB0\x0A\x40"
                                     "\x01\xD0\x5A"
                                     "\x01\xD0\x50"
                                     "\x01\xD0\x40"
                                     "\x01\xD0\x30"
                                     "\x01\xE0\x00\x40"
                                     "\x01\xF0\x02\x01\xF7") +
                               kEnd;
    Filter filter;
    // A plain false refuses controllers whatever their number, with no need to touch
    // controlChanges.
    filter.overrideControlChanges = false;
    filter.Set(Filter::SystemExclusive, false);
    filter.Set(Filter::PitchBend, false);
    const auto [loaded, counts, ok] = Import(SmfHeader(1, 1, 240) + SmfTrack(events), &filter);
    ASSERT_TRUE(ok);
    const auto found = Events(*loaded);
    // Of seven messages only the four channel pressures are left, just enough for the track to be
    // kept.
    ASSERT_EQ(found.size(), 4u);
    for (const auto& event : found) EXPECT_EQ(event.kind, ObjectType::ChannelPressure);
}

TEST_F(MidiEventsTest, EventsAreWrittenAsTheirMessagesAndComeBack)
{
    context.EditSettings().SetCrotchetDuration(240);
    const auto stave = AddStave("Upper", 0, ClefType::Treble);
    const auto track = AddTrack(TrackSettings{.name = "Lead", .channel = 2});
    AddEvent(Services(), {ObjectType::Event, 240, 5, 0xB0, Data{10, 64}, track, stave});
    // Channel 255 stands for the track's own channel, here 2, so the status is written as 0xD2.
    AddEvent(Services(), {ObjectType::ChannelPressure, 480, 255, 0xD0, Data{90}, track, stave});
    // Only one of the pitch wheel's two data bytes is given, to show the writer filling in the
    // second.
    AddEvent(Services(), {ObjectType::PitchWheel, 720, 2, 0xE0, Data{0x01}, track, stave});
    AddEvent(Services(), {ObjectType::SysEx, 960, 0, 0xF0, Data{0x43, 0x10, 0x4C}, track, stave});
    // A SysEx without data: five events are added, but only four are found after the import below.
    AddEvent(Services(), {ObjectType::SysEx, 1200, 0, 0xF0, Data{}, track, stave});

    const std::string file = Export();
    // Delta, status with the event's channel (the track's for 255), data; a
    // missing byte is 0 and the SysEx gains its closing byte.
    EXPECT_NE(file.find(Bytes("\x81\x70\xB5\x0A\x40")), std::string::npos);
    // Each pattern starts with the delta 0x81 0x70, which is 1 * 128 + 112 = 240 ticks, so the
    // search checks the event's distance from the one before it as well as its bytes.
    EXPECT_NE(file.find(Bytes("\x81\x70\xD2\x5A")), std::string::npos);
    EXPECT_NE(file.find(Bytes("\x81\x70\xE2\x01\x00")), std::string::npos);
    // The length 4 counts the three stored bytes and the added 0xF7.
    EXPECT_NE(file.find(Bytes("\x81\x70\xF0\x04\x43\x10\x4C\xF7")), std::string::npos);

    const auto [loaded, counts, ok] = Import(file);
    ASSERT_TRUE(ok);
    const auto found = Events(*loaded);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].data, (Data{10, 64}));
    EXPECT_EQ(found[1].data, (Data{90}));
    // What comes back is the message as written, not as added: the filled-in 0 here and the
    // closing 0xF7 below are now part of the data.
    EXPECT_EQ(found[2].data, (Data{0x01, 0x00}));
    EXPECT_EQ(found[3].data, (Data{0x43, 0x10, 0x4C, 0xF7}));
    EXPECT_EQ(found[3].tick, 960);
}

TEST_F(MidiEventsTest, TheExportFilterLeavesOutRefusedEvents)
{
    context.EditSettings().SetCrotchetDuration(240);
    const auto stave = AddStave("Upper", 0, ClefType::Treble);
    const auto track = AddTrack(TrackSettings{.name = "Lead", .channel = 2});
    AddEvent(Services(), {ObjectType::Event, 240, 2, 0xB0, Data{10, 64}, track, stave});
    AddEvent(Services(), {ObjectType::PitchWheel, 480, 2, 0xE0, Data{0, 64}, track, stave});
    // This data already ends in 0xF7, so the length looked for below is 2, with no second closing
    // byte.
    AddEvent(Services(), {ObjectType::SysEx, 720, 0, 0xF0, Data{0x01, 0xF7}, track, stave});
    Filter filter;
    // With the override emptied, no single answer covers the controllers, and the cleared
    // controlChanges is what refuses controller 10.
    filter.overrideControlChanges.reset();
    filter.controlChanges.reset();
    filter.Set(Filter::SystemExclusive, false);
    const std::string file = Export(&filter);
    // These patterns leave out the delta. It depends on which earlier events were written, and a
    // wrong delta would let a search for something absent pass for the wrong reason.
    EXPECT_EQ(file.find(Bytes("\xB2\x0A")), std::string::npos);
    EXPECT_EQ(file.find(Bytes("\xF0\x02\x01\xF7")), std::string::npos);
    // The pitch wheel was not refused, so finding it shows that the filter drops single kinds and
    // not the whole track.
    EXPECT_NE(file.find(Bytes("\xE2\x00\x40")), std::string::npos);
}

} // namespace
} // namespace qs::test
