// The binary song records of controllers, channel pressure, pitch wheel and
// system exclusive: bytes written out by hand, and songs saved and loaded.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "qscore/base/listkey.h"
#include "qscore/context/filter.h"
#include "qscore/io/bytewriter.h"
#include "qscore/io/jsonwriter.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/istaveview.h"
#include "qscore/song/isong.h"
#include "testsupport/kitevents.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkit.h"
#include "testsupport/tempfolder.h"

namespace qs::test {
namespace {

namespace sf = io::songformat;
using ByteVector = std::vector<std::uint8_t>;
using Data = std::vector<std::uint8_t>;

// Gives each test a song with one stave and one track, and takes it through the binary format in
// memory. Tests either save a song and look at the bytes, or append hand-written records to a
// saved image and load that.
class EventRecordsTest : public ::testing::Test, public SongKit {
protected:
    EventRecordsTest()
    {
        stave = AddStave("Upper", 0, ClefType::Treble);
        track = AddTrack("Melody");
    }

    // value() throws when the writer refuses the song, so a test using this helper fails there
    // instead of going on with an empty image.
    ByteVector Save(const Filter* filter = nullptr)
    {
        io::QS2FileWriter writer(&context, "test");
        return writer.SaveImage(song.get(), 0, sf::kNewestRevision, true, filter).value();
    }
    // The image of the song, open at the end of its only track's list.
    ByteVector OpenTrack()
    {
        ByteVector image = Save();
        // The last two bytes are the 16-bit end mark of the track's list. Whatever is appended now
        // belongs to that list, and the caller has to write a new end mark unless the image is
        // meant to break off.
        image.pop_back();
        image.pop_back();
        return image;
    }
    io::LoadResult Load(std::span<const std::uint8_t> image, const Filter* filter = nullptr)
    {
        io::QS2FileReader reader(&context, "test");
        // The reader fills a new song made by this callback, so what is loaded shares no staves,
        // tracks or events with the song that was saved.
        return reader.LoadImage(
            image, [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, filter);
    }
    static std::vector<EventRecord> Events(const ISong& loaded) { return EventsIn(loaded.GetNoteList()); }
    // Without a stave of its own the event goes on the upper one. The track is the fixture's in
    // either case.
    void AddEventAt(ObjectType kind, Tick tick, std::uint8_t channel, std::uint8_t status, const Data& data,
                    const std::shared_ptr<Stave>& on = {})
    {
        AddEvent(Services(), {kind, tick, channel, status, data, track, on ? on : stave});
    }
    // A channel-message record: type, tick, stave, channel, two data words, zeros.
    static void PutChannelRecord(io::ByteWriter& out, ObjectType type, Tick tick, int channel, int first, int second,
                                 int staveNumber = 0)
    {
        // The padding is measured from here, before the type word, because the fixed size covers
        // the whole record and the writer may already hold other bytes.
        const std::size_t start = out.Size();
        out.U16(static_cast<unsigned>(type));
        out.S32(tick);
        out.U16(static_cast<unsigned>(staveNumber));
        out.U16(static_cast<unsigned>(channel));
        // For a controller these two words are its number and value, for the pitch wheel the low
        // and high data byte. Channel pressure uses only the first.
        out.U16(static_cast<unsigned>(first));
        out.U16(static_cast<unsigned>(second));
        out.PadTo(start + sf::kFixedRecordSize);
    }
    static void PutSysExRecord(io::ByteWriter& out, Tick tick, const ByteVector& data)
    {
        const std::size_t start = out.Size();
        out.U16(static_cast<unsigned>(ObjectType::SysEx));
        out.S32(tick);
        out.U16(0);
        out.U16(0);
        // The length takes the place of the first data word and counts only the bytes after the
        // fixed record.
        out.U16(static_cast<unsigned>(data.size()));
        // The padding has to come before the data. The reader expects the data behind the full
        // fixed record and takes the stored length to find the next one.
        out.PadTo(start + sf::kFixedRecordSize);
        out.Bytes(data);
    }
    static bool Holds(const ByteVector& image, const ByteVector& part)
    {
        // The part must lie in the image in one piece. An empty part would be found in any image
        // that is not empty, so it has to be filled before the check means anything.
        return std::ranges::search(image, part).begin() != image.end();
    }

    // The defaults for AddEventAt. A test that replaces the song has to replace these two as well,
    // since they belong to the old one.
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Track> track;
};

// 300 bytes need both bytes of the length word, as the low byte alone would say 44. The values
// stay below 128, as MIDI data bytes must, so index 130 holds 2, and only the closing F7 is
// higher.
ByteVector LongSysEx()
{
    ByteVector data(300);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i % 128);
    data.back() = 0xF7;
    return data;
}

TEST_F(EventRecordsTest, HandWrittenRecordsLoadAsEventsOnTheirTrackAndFirstStave)
{
    ByteVector image = OpenTrack();
    io::ByteWriter out(image);
    PutChannelRecord(out, ObjectType::Event, 240, 3, 7, 100);
    PutChannelRecord(out, ObjectType::ChannelPressure, 480, 3, 90, 0);
    PutChannelRecord(out, ObjectType::PitchWheel, 720, 3, 0x00, 0x40);
    PutSysExRecord(out, 960, LongSysEx());
    // This record stands behind the 300 data bytes, so it loads correctly only if the reader has
    // passed over exactly that many.
    PutChannelRecord(out, ObjectType::Event, 1200, 3, 10, 64);
    out.U16(sf::kEndOfList);

    const auto [loaded, counts, ok] = Load(image);
    ASSERT_TRUE(ok);
    // The counts are kept by kind, and at() throws if a kind was never counted.
    EXPECT_EQ(counts.at("ControlChange"), 2u);
    EXPECT_EQ(counts.at("ChannelPressure"), 1u);
    EXPECT_EQ(counts.at("PitchWheel"), 1u);
    EXPECT_EQ(counts.at("SysExe"), 1u);
    const auto events = Events(*loaded);
    ASSERT_EQ(events.size(), 5u);
    // Channel pressure comes back with one byte: the second word of its record is not part of the
    // message.
    const std::vector<Data> data = {{7, 100}, {90}, {0x00, 0x40}, LongSysEx(), {10, 64}};
    // The status bytes carry no channel in their low half. The channel is held in a field of its
    // own, and the system-exclusive event at index 3 has 0 there.
    const std::vector<std::uint8_t> statuses = {0xB0, 0xD0, 0xE0, 0xF0, 0xB0};
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].tick, static_cast<Tick>(240 * (i + 1)));
        EXPECT_EQ(events[i].data, data[i]);
        EXPECT_EQ(events[i].status, statuses[i]);
        EXPECT_EQ(events[i].channel, i == 3 ? 0 : 3);
        EXPECT_EQ(events[i].track->GetName(), "Melody");
        EXPECT_EQ(events[i].stave, loaded->GetStaves().front());
    }
}

// A record that names a stave past the stave table, or system-exclusive data
// that runs past the end of the file, is damage: it makes no event, the load
// says so, and what came before is kept.
TEST_F(EventRecordsTest, ARecordNamingNoStaveOrCutShortIsDamageAndMakesNoEvent)
{
    ByteVector pastTheTable = OpenTrack();
    {
        io::ByteWriter out(pastTheTable);
        PutChannelRecord(out, ObjectType::Event, 240, 3, 7, 100);
        // The table size plus 44 gives the stave number 300 that the damage text names. The record
        // itself has its full size, so the one at tick 720 is still read in step.
        PutChannelRecord(out, ObjectType::Event, 480, 3, 7, 90, static_cast<int>(sf::kStaveTableSize) + 44);
        PutChannelRecord(out, ObjectType::Event, 720, 3, 7, 80);
        out.U16(sf::kEndOfList);
    }
    // No end mark is written here, so the data bytes are the last of the image and the cut below
    // removes nothing else. 100 of the 300 announced bytes remain.
    ByteVector cutShort = OpenTrack();
    {
        io::ByteWriter out(cutShort);
        PutChannelRecord(out, ObjectType::Event, 240, 3, 7, 100);
        PutSysExRecord(out, 960, LongSysEx());
    }
    cutShort.erase(cutShort.end() - 200, cutShort.end()); // the last 200 of its 300 data bytes
    struct Case {
        const char* what;
        const ByteVector& image;
        std::vector<Tick> events;
        const char* damage;
    };
    for (const Case& c :
         {Case{"stave past the table", pastTheTable, {240, 720}, "stave number 300 past the stave table"},
          Case{"system exclusive cut short", cutShort, {240}, "system-exclusive data past the end"}}) {
        SCOPED_TRACE(c.what);
        // The reader is made here and not through Load, because the damage text is asked of it
        // after loading.
        io::QS2FileReader reader(&context, "test");
        const auto [loaded, counts, ok] = reader.LoadImage(
            c.image, [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, nullptr);
        // A damaged file gives both a false result and a song, so a caller cannot take a returned
        // song as a sign that all was read.
        EXPECT_FALSE(ok);
        EXPECT_NE(reader.GetDamage().find(c.damage), std::string::npos) << reader.GetDamage();
        ASSERT_TRUE(loaded);
        std::vector<Tick> ticks;
        for (const auto& event : Events(*loaded)) ticks.push_back(event.tick);
        EXPECT_EQ(ticks, c.events);
    }
}

// A tick past the last one a list key holds would file the record before the
// song's start: it is kept at that last tick, after everything else.
TEST_F(EventRecordsTest, ATickPastTheLastASongHoldsIsDamageAndTheRecordIsKeptAtTheEnd)
{
    ByteVector image = OpenTrack();
    {
        io::ByteWriter out(image);
        // The late record stands first in the file, so the order expected below comes from the
        // ticks and not from the order of reading.
        PutChannelRecord(out, ObjectType::Event, kLastKeyedTick + 1000, 3, 7, 100);
        PutChannelRecord(out, ObjectType::Event, 240, 3, 7, 90);
        out.U16(sf::kEndOfList);
    }
    io::QS2FileReader reader(&context, "test");
    const auto [loaded, counts, ok] = reader.LoadImage(
        image, [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, nullptr);
    EXPECT_FALSE(ok);
    EXPECT_NE(reader.GetDamage().find("past the last a song can hold"), std::string::npos) << reader.GetDamage();
    ASSERT_TRUE(loaded);
    std::vector<Tick> ticks;
    for (const auto& event : Events(*loaded)) ticks.push_back(event.tick);
    EXPECT_EQ(ticks, (std::vector<Tick>{240, kLastKeyedTick}));
}

TEST_F(EventRecordsTest, SavedEventsAreFixedRecordsAndTheSysExDataFollowsItsRecord)
{
    AddEventAt(ObjectType::Event, 240, 3, 0xB0, Data{7, 100});
    AddEventAt(ObjectType::PitchWheel, 480, 3, 0xE0, Data{0x00, 0x40});
    AddEventAt(ObjectType::SysEx, 720, 0, 0xF0, LongSysEx());
    const ByteVector image = Save();

    // The three records are joined into one block and searched for as a whole. This checks their
    // order and that nothing lies between them as well as their bytes.
    ByteVector control;
    {
        io::ByteWriter out(control);
        PutChannelRecord(out, ObjectType::Event, 240, 3, 7, 100);
        PutChannelRecord(out, ObjectType::PitchWheel, 480, 3, 0x00, 0x40);
        PutSysExRecord(out, 720, LongSysEx());
    }
    EXPECT_TRUE(Holds(image, control));

    const auto [loaded, counts, ok] = Load(image);
    ASSERT_TRUE(ok);
    const auto events = Events(*loaded);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].data, (Data{0x00, 0x40}));
    EXPECT_EQ(events[2].data, LongSysEx());
}

// A message whose length the record's 16-bit word cannot hold refuses the
// save with the reason and leaves the file on disk as it was; one that fits
// comes back whole, closing F7 and all. Cut to fit, it lost its end.
TEST_F(EventRecordsTest, ASysExLongerThanTheLengthWordRefusesTheSaveAndKeepsTheFile)
{
    test::TempFolder folder;
    const auto path = folder / "song.qsw";
    const std::string before = "the song as it was saved before";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // first save.
    std::ofstream(path, std::ios::binary) << before;
    const auto onDisk = [&path] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Builds a message with its opening F0 and closing F7 inside the data. The length must be at
    // least 2: at 1 the F7 would overwrite the F0, and at 0 there is no element to write to.
    const auto message = [](std::size_t length) {
        Data data(length, 0x11);
        data.front() = 0xF0;
        data.back() = 0xF7;
        return data;
    };
    // 65535 is the largest length that a 16-bit word holds. Cut to 16 bits, 65536 would become 0,
    // 70000 would become 4464 and 200001 would become 3393.
    for (const std::size_t length :
         {std::size_t{65'535}, std::size_t{65'536}, std::size_t{70'000}, std::size_t{200'001}}) {
        // Each length gets a new song, so that the long message of the round before cannot cause
        // the refusal.
        song = MakeSong();
        stave = AddStave("Upper", 0, ClefType::Treble);
        track = AddTrack("Melody");
        // A short message that fits comes first, so the refusal has to name the place of the long
        // one and not simply the first it meets.
        AddEventAt(ObjectType::SysEx, 480, 0, 0xF0, Data{1, 2, 0xF7});
        // The refusal names the bar and beat the user sees, never an internal tick.
        const bool onBeat = length % 2 == 0;
        // At 240 ticks a beat and four beats a bar, 960 is the start of bar 2, and 1320 is one
        // beat and 120 ticks further. The even lengths take the first place and the odd ones the
        // second.
        AddEventAt(ObjectType::SysEx, onBeat ? 960 : 1320, 0, 0xF0, message(length));
        io::QS2FileWriter writer(&context, "test");
        const bool saved = writer.SaveFile(song.get(), path, 0, sf::kNewestRevision, true, nullptr);
        if (length <= 0xFFFF) {
            ASSERT_TRUE(saved) << writer.GetFailure();
            io::QS2FileReader reader(&context, "test");
            const auto [loaded, counts, ok] = reader.LoadFile(
                path, [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, nullptr);
            ASSERT_TRUE(ok);
            const auto events = Events(*loaded);
            ASSERT_EQ(events.size(), 2u);
            EXPECT_EQ(events[1].data, message(length));
            // The save that worked has replaced the file. The old text is put back because the
            // refused saves after it are compared with it.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
            continue;
        }
        EXPECT_FALSE(saved) << length;
        const std::string place = onBeat ? "at bar 2, beat 1," : "at bar 2, beat 2, 120 ticks after it,";
        EXPECT_NE(writer.GetFailure().find(fmt::format("system-exclusive message of {} bytes {}", length, place)),
                  std::string::npos)
            << writer.GetFailure();
        // The space after the word matters: the "120 ticks after it" of a message off the beat
        // does not match, but a bare tick number would.
        EXPECT_EQ(writer.GetFailure().find("tick "), std::string::npos) << writer.GetFailure();
        EXPECT_EQ(onDisk(), before) << length;
    }
}

TEST_F(EventRecordsTest, AnEventOnALowerStaveKeepsItsStave)
{
    auto lower = AddStave("Lower", 1, ClefType::Bass);
    AddEventAt(ObjectType::Event, 240, 3, 0xB0, Data{7, 100}, lower);
    const ByteVector image = Save();
    ByteVector record;
    io::ByteWriter out(record);
    // Staves are numbered from 0, so the lower one is stored as 1.
    PutChannelRecord(out, ObjectType::Event, 240, 3, 7, 100, 1);
    EXPECT_TRUE(Holds(image, record));

    const auto [loaded, counts, ok] = Load(image);
    ASSERT_TRUE(ok);
    const auto events = Events(*loaded);
    ASSERT_EQ(events.size(), 1u);
    // Compared by name, because the loaded stave is another object than the one saved.
    EXPECT_EQ(ViewOf(events[0].stave)->GetName(), "Lower");
}

// An empty SysEx is kept with a log on both sides; a channel message without
// data has nothing to say and is left out.
TEST_F(EventRecordsTest, EmptyMessagesAreLoggedOrLeftOut)
{
    AddEventAt(ObjectType::Event, 240, 3, 0xB0, Data{});
    AddEventAt(ObjectType::SysEx, 480, 0, 0xF0, Data{});
    // Capturing has to start before the save, since the first of the two logs is written there.
    LogCapture log;
    const ByteVector image = Save();
    EXPECT_TRUE(log.Contains("found zero length sysex while writing file"));
    const auto [loaded, counts, ok] = Load(image);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(log.Contains("found zero length sysex while reading file"));
    const auto events = Events(*loaded);
    // Two events went in and one comes back: the controller without data is gone, the empty
    // system-exclusive message is not.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ObjectType::SysEx);
    EXPECT_TRUE(events[0].data.empty());
}

TEST_F(EventRecordsTest, FiltersDecideByKindAndControllerAndTheRecordsAfterStillRead)
{
    AddEventAt(ObjectType::Event, 240, 3, 0xB0, Data{7, 100});
    // Two controllers share a tick and channel and differ only in number, so a filter that tells
    // them apart must look at the controller number.
    AddEventAt(ObjectType::Event, 240, 3, 0xB0, Data{10, 64});
    AddEventAt(ObjectType::ChannelPressure, 480, 3, 0xD0, Data{90});
    AddEventAt(ObjectType::PitchWheel, 600, 3, 0xE0, Data{1, 2});
    AddEventAt(ObjectType::SysEx, 720, 0, 0xF0, LongSysEx());
    AddEventAt(ObjectType::Event, 960, 3, 0xB0, Data{7, 90});
    const ByteVector image = Save();
    // Gives each loaded event as its tick and first data byte, which is enough to tell the six
    // events apart. The system-exclusive one shows as 0, the first byte of its data.
    const auto kinds = [this, &image](const Filter& filter) {
        const auto [loaded, counts, ok] = Load(image, &filter);
        EXPECT_TRUE(ok);
        std::vector<std::pair<Tick, int>> found;
        for (const auto& event : Events(*loaded)) found.emplace_back(event.tick, event.DataByte(0));
        return found;
    };
    Filter noSysEx;
    noSysEx.Set(Filter::SystemExclusive, false);
    noSysEx.Set(Filter::ChannelPressure, false);
    // The controller at tick 960 must be there although the message before it was filtered out, so
    // the reader still has to pass over the 300 data bytes it does not keep.
    EXPECT_EQ(kinds(noSysEx), (std::vector<std::pair<Tick, int>>{{240, 7}, {240, 10}, {600, 1}, {960, 7}}));

    Filter volumeOnly;
    // With no override the set of single controllers decides. Only number 7 is in it, so of the
    // six events just controller 10 is dropped and five remain.
    volumeOnly.overrideControlChanges.reset();
    volumeOnly.controlChanges.reset();
    volumeOnly.controlChanges.set(7);
    EXPECT_EQ(kinds(volumeOnly).size(), 5u);

    Filter noControllers;
    // An override of false refuses the controllers whatever the set of single ones says. The three
    // other kinds are not touched by it.
    noControllers.overrideControlChanges = false;
    EXPECT_EQ(kinds(noControllers), (std::vector<std::pair<Tick, int>>{{480, 90}, {600, 1}, {720, 0}}));

    // The writer's filter leaves the refused kinds out of the file.
    const ByteVector filtered = Save(&noSysEx);
    // Loaded without a filter, so the two events missing from the six can only have been left out
    // on saving.
    const auto [loaded, counts, ok] = Load(filtered);
    EXPECT_EQ(Events(*loaded).size(), 4u);
}

// A revision-50 file: its fixed records have 40-byte payloads, so each event
// record ends 18 bytes before the newest layout's would.
ByteVector Revision50FileWithEvents()
{
    // Written field by field, so the layout does not depend on the present writer. The reader
    // finds its way by position alone, and one field of the wrong width would shift everything
    // after it.
    ByteVector bytes;
    io::ByteWriter out(bytes);
    out.TextField(sf::kMagic, 14);
    out.Zeros(6);
    out.U8(50);
    for (int i = 0; i < 5; ++i) out.TextField("", 256);
    out.Zeros(26); // the song record
    out.U16(240);  // division: no scaling
    out.U16(90);   // font records
    out.Zeros(90);
    out.U16(sf::kStaveOpening);
    out.TextField("Solo", 80);
    out.U16(0); // stave number
    out.U16(0); // treble clef
    out.Zeros(4);
    out.U16(sf::kEndOfList);
    out.U16(sf::kEndOfList);
    out.U16(sf::kEndOfList);   // no tempo list entries
    // The fields from here to the word 0x000D add up to that size: 80 + 2 + 9 + 4 + 2 + 2 + 2 + 2
    // = 103.
    out.TextField("Lead", 80); // 103-byte track record
    out.U16(1);
    out.TextField("", 9);
    out.U32(0);
    out.U16(0);
    out.U16(80);
    out.U16(74);
    out.U16(0x000D);
    // Writes a record of 42 bytes, the type word and its payload. The words given are the channel
    // and then the data, or the length for a system-exclusive message.
    const auto record = [&out](ObjectType type, Tick tick, std::initializer_list<unsigned> words) {
        const std::size_t start = out.Size();
        out.U16(static_cast<unsigned>(type));
        out.S32(tick);
        out.U16(0);
        for (const unsigned word : words) out.U16(word);
        out.PadTo(start + 2 + 40);
    };
    record(ObjectType::Event, 240, {4, 7, 100});
    record(ObjectType::PitchWheel, 480, {4, 0, 64});
    record(ObjectType::SysEx, 720, {0, 3});
    // These are the three bytes announced by the record above. They follow its padding and are not
    // counted in the 42.
    out.Bytes(ByteVector{0x43, 0x01, 0xF7});
    record(ObjectType::ChannelPressure, 960, {4, 90});
    out.U16(sf::kEndOfList);
    return bytes;
}

TEST_F(EventRecordsTest, ARevision50FileKeepsEachRecordInStep)
{
    // A reader using the newest size would take 60 bytes for the first record and land inside the
    // second, so all four ticks come out right only with the size of this revision.
    const auto [loaded, counts, ok] = Load(Revision50FileWithEvents());
    ASSERT_TRUE(ok);
    const auto events = Events(*loaded);
    ASSERT_EQ(events.size(), 4u);
    // The channel pressure record stands last, behind the system-exclusive data, and so also
    // checks that the three extra bytes were passed over.
    const std::vector<Data> data = {{7, 100}, {0, 64}, {0x43, 0x01, 0xF7}, {90}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].tick, static_cast<Tick>(240 * (i + 1)));
        EXPECT_EQ(events[i].data, data[i]);
        EXPECT_EQ(ViewOf(events[i].stave)->GetName(), "Solo");
    }
}

TEST_F(EventRecordsTest, TheJsonExportNamesEachKindAndKeepsEveryByte)
{
    AddEventAt(ObjectType::Event, 240, 3, 0xB0, Data{7, 100});
    AddEventAt(ObjectType::SysEx, 480, 0, 0xF0, Data{0x43, 0x10, 0xF7});
    const auto document = nlohmann::json::parse(JsonWriter::BuildDocument(context, song.get()));
    const auto& music = document["data"]["Song"]["music"];
    // Stops the test if an entry is missing, because reading a constant JSON array past its end is
    // undefined.
    ASSERT_GE(music.size(), 2u);
    EXPECT_EQ(music[0]["Event"]["data"], "7 100");
    // The bytes are written in decimal with spaces between: 0x43 is 67, 0x10 is 16 and the closing
    // 0xF7 is 247.
    EXPECT_EQ(music[1]["System Exclusive"]["data"], "67 16 247");
}

} // namespace
} // namespace qs::test
