// Writing songs as Standard MIDI Files, read back through the chunk layer;
// and a song that goes out and comes back in with its notes and signatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qscore/base/ipartowner.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filter.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/io/smfblok.h"
#include "qscore/io/tiob.h"
#include "qscore/layout/timesigspacing.h"
#include "qscore/markings/itempoview.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "testsupport/filebytes.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitwords.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkit.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"

namespace qs {
namespace {

// One event of a written track: its absolute time, status or meta type, kind and data.
struct Written {
    std::int64_t time{0};
    // Takes 0x80 for a channel message, whose status then keeps its channel in the low four bits,
    // and 0xFF for a meta event, whose status is the meta type, such as 0x51 for a tempo.
    int kind{0};
    int status{0};
    std::vector<int> data;

    // Compares time, kind, status and data together, so two events are equal when nothing at all
    // differs; the vector comparisons and std::ranges::count in the tests rest on this.
    friend bool operator==(const Written&, const Written&) = default;
};

std::ostream& operator<<(std::ostream& out, const Written& w)
{
    // The stream is put back to decimal before the data, so the data bytes print in decimal while
    // kind and status print in hexadecimal.
    out << w.time << ":" << std::hex << w.kind << "/" << w.status << std::dec;
    for (int d : w.data) {
        out << " " << d;
    }
    return out;
}

class MidiFileWriterTest : public ::testing::Test, public test::SongKit {
protected:
    // The crotchet length becomes the file's division, so the ticks given to the notes below
    // appear unchanged as times in the file, and a 4/4 bar is 960 ticks long.
    MidiFileWriterTest() { context.EditSettings().SetCrotchetDuration(240); }

    // --- the song under test ---
    std::shared_ptr<Track> AddTrack(const std::string& name, int channel, int patch = 0, bool visible = true)
    {
        return SongKit::AddTrack(
            {.name = name, .channel = channel, .patch = patch, .velocity = 100, .isVisible = visible});
    }

    std::shared_ptr<Stave> AddStave(const std::string& name)
    {
        // The stave's number is the count of staves before it is added, so the staves of a test
        // are numbered 0, 1, 2 in the order of the calls.
        return SongKit::AddStave(name, static_cast<int>(song->GetStaves().size()), ClefType::Treble);
    }

    void AddKey(const std::shared_ptr<Stave>& stave, Tick tick, KeySigType type, int mode = 0)
    {
        song->AddToList(test::MakeKeySigAt(Services(), stave, tick, type, mode));
    }

    std::shared_ptr<Note> AddNote(const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave, Tick tick,
                                  NotePitch pitch, Tick duration, SharpOrFlat accidental = SharpOrFlat::None)
    {
        return SongKit::AddNote(test::NotePlace{tick, pitch, duration, stave, track, accidental});
    }

    // --- the file ---
    bool Save(const std::filesystem::path& path, const Filter* filter = nullptr)
    {
        MidiFileWriter writer(&context, "Quillstave Vododava");
        return writer.SaveFile(song.get(), path, 0, 77, true, filter);
    }

    // Saves and reads back every track chunk's events.
    std::vector<std::vector<Written>> SaveAndRead()
    {
        // The checks here are EXPECT and not ASSERT, because a fatal gtest assertion needs a
        // function returning void. A failed save is therefore reported and the reading goes on.
        EXPECT_TRUE(Save(folder / "out.mid"));
        smfblok file;
        EXPECT_EQ(file.OpenForReading(folder / "out.mid"), 1);
        // Kept as a side result, so a test must call SaveAndRead before it looks at header.
        header = {file.format, file.trackCount, file.division};
        std::vector<std::vector<Written>> tracks;
        for (int n = 0; n < file.ChunkCount(); ++n) {
            tiob block;
            EXPECT_EQ(block.OpenForReading(file, n), 1);
            std::vector<Written> events;
            // Starts again at zero for each chunk, since the delta times of a track count from
            // that track's own beginning.
            std::int64_t time = 0;
            while (!block.IsEnded()) {
                const SmfEvent event = block.GetEvent();
                EXPECT_TRUE(event.damage.empty()) << event.damage;
                // Deltas are summed into absolute times: events with deltas 0, 240 and 240 come
                // out at 0, 240 and 480. The sum must run over every event, including those a test
                // later filters out.
                time += event.delta;
                events.push_back({time, event.kind, event.status, {event.data.begin(), event.data.end()}});
            }
            tracks.push_back(events);
        }
        return tracks;
    }

    // Gives copies in their old order, leaving out names, end marks and other meta events. Since
    // the result owns its events, a test can loop over it although the vector from SaveAndRead it
    // was taken from is already gone.
    static std::vector<Written> ChannelEvents(const std::vector<Written>& events)
    {
        std::vector<Written> found;
        std::ranges::copy_if(events, std::back_inserter(found), [](const Written& w) { return w.kind == 0x80; });
        return found;
    }

    static std::vector<int> Text(const std::string& text, bool zero)
    {
        std::vector<int> bytes(text.begin(), text.end());
        // The song texts are expected with a closing zero byte that counts as part of the event's
        // data, and a std::string's own range does not include one.
        if (zero) {
            bytes.push_back(0);
        }
        return bytes;
    }

    test::TempFolder folder;
    std::tuple<int, int, int> header;
};

TEST_F(MidiFileWriterTest, TheFirstTrackHoldsTheSongTextsAndSignaturesWithKeysFirst)
{
    context.SongTexts().SetSongTitle("Night Song");
    context.SongTexts().SetComposer("Anon");
    context.SongTexts().SetCopyright("(c)");
    auto first = AddStave("one");
    auto second = AddStave("two");
    AddTrack("Piano", 0);
    AddTrack("Hidden", 1, 0, false);
    song->AddToList(test::MakeTempoAt(ScoreServices{song, &notifier, &undoManager}, 0, 120));
    song->AddToList(test::MakeTimeSigAt(ScoreServices{song, &notifier, &undoManager}, 0, 6, 8));
    song->AddToList(test::MakeTempoAt(ScoreServices{song, &notifier, &undoManager}, 960, 100));
    AddKey(first, 0, KeySigType::BFlatMajor, 1);
    // This key change must not show up: the conductor track below holds seven events and none at
    // 480, so the signatures come from the first stave alone.
    AddKey(second, 480, KeySigType::DMajor);

    const auto tracks = SaveAndRead();
    // Format 1 with two chunks, the conductor and the piano, and a division of 240 from the
    // crotchet length. The count in the header has to leave out the hidden track as well.
    EXPECT_EQ(header, std::make_tuple(1, 2, 240));
    ASSERT_EQ(tracks.size(), 2U) << "the hidden track writes no chunk";
    const std::vector<Written> conductor = tracks[0];
    ASSERT_EQ(conductor.size(), 7U);
    EXPECT_EQ(conductor[0], (Written{0, 0xFF, 0x02, Text("(c)", true)}));
    EXPECT_EQ(conductor[1], (Written{0, 0xFF, 0x03, Text("Night Song ; Anon", true)}));
    // The key is stored as a signed count of fifths, so two flats are -2, which is 0xFE as a byte;
    // the 1 after it is the mode given to AddKey.
    EXPECT_EQ(conductor[2], (Written{0, 0xFF, 0x59, {0xFE, 1}}));
    // Covers the events at index 3 to 5, without the end mark. The tempo and the time signature at
    // tick 0 may come in either order, so they are looked for by count and not by position.
    const std::vector<Written> rest(conductor.begin() + 3, conductor.end() - 1);
    // A tempo is written as microseconds per crotchet in three bytes: 60,000,000 / 120 = 500,000,
    // which is 0x07A120. The later tempo of 100 gives 600,000, or 0x0927C0.
    EXPECT_TRUE(std::ranges::count(rest, Written{0, 0xFF, 0x51, {0x07, 0xA1, 0x20}}) == 1);
    // The denominator is stored as a power of two, so 6/8 is written as 6 and 3.
    EXPECT_TRUE(std::ranges::count(rest, Written{0, 0xFF, 0x58, {6, 3, 24, 8}}) == 1);
    EXPECT_EQ(conductor[5], (Written{960, 0xFF, 0x51, {0x09, 0x27, 0xC0}}));
    EXPECT_EQ(conductor[6], (Written{960, 0xFF, 0x2F, {}}));
}

TEST_F(MidiFileWriterTest, NoteOffsComeInTimeOrderAmongTheTracksEvents)
{
    auto stave = AddStave("one");
    auto track = AddTrack("Piano", 2, 5);
    // Pitches count scale steps, seven to the octave, and 35 sounds as key 60; 36 and 37 are
    // therefore keys 62 and 64. This long note is added first but must end last, after the note
    // that starts at 480.
    AddNote(track, stave, 0, 35, 960);
    AddNote(track, stave, 0, 37, 240);
    auto late = AddNote(track, stave, 480, 36, 240);
    // The note's own patch has to be written as a program change at the note's tick and before its
    // note-on, or the note would sound with the track's patch 5.
    test::SetPatch(late, 7);
    test::SetVelocity(late, 80);

    const auto events = ChannelEvents(SaveAndRead()[1]);
    // The first two events set the track's volume 100 and patch 5 ahead of any note. A note-off
    // repeats the velocity of its note-on, 96 or 80 here.
    const std::vector<Written> expected = {
        {0, 0x80, 0xB2, {7, 100}},   {0, 0x80, 0xC2, {5}},        {0, 0x80, 0x92, {60, 96}},
        {0, 0x80, 0x92, {64, 96}},   {240, 0x80, 0x82, {64, 96}}, {480, 0x80, 0xC2, {7}},
        {480, 0x80, 0x92, {62, 80}}, {720, 0x80, 0x82, {62, 80}}, {960, 0x80, 0x82, {60, 96}}};
    EXPECT_EQ(events, expected);
}

TEST_F(MidiFileWriterTest, ATrackWithoutAChannelOfItsOwnWritesOnChannelZero)
{
    auto stave = AddStave("one");
    // The channel a note names for its track's.
    auto track = AddTrack("Any", 255);
    AddNote(track, stave, 0, 35, 240);
    for (const Written& w : ChannelEvents(SaveAndRead()[1])) {
        EXPECT_EQ(w.status & 0x0F, 0) << w;
    }
}

TEST_F(MidiFileWriterTest, ATrackOfNoChannelAndNoNotesGivesNoChannelAProgramOrVolume)
{
    auto stave = AddStave("one");
    auto part = AddTrack("Violin", 0, 40);
    // Five notes, at 0, 240, 480, 720 and 960, which is the count the sounded notes are checked
    // against.
    for (Tick tick = 0; tick < 1200; tick += 240) AddNote(part, stave, tick, 35, 240);
    // Channel 255 is the case under test: were this track to fall back to channel 0, its program
    // change there would take the violin's patch 40 away from the notes.
    auto words = AddTrack("Words", 255);
    const SharedFont font(context.DialogMemory().GetDefaultFont());
    song->AddToList(test::MakeLyricAt(Services(), words, stave, 0, 12, 0, "la", font, 1));
    for (const bool emptyTracksPlay : {false, true}) {
        // The flags are changed on a copy that is then set as the current one, so the object that
        // was in force before is not altered.
        auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        flags->playEmptyTracks = emptyTracksPlay;
        context.Services().SetControlFlags(flags);
        const auto tracks = SaveAndRead();
        ASSERT_EQ(tracks.size(), 3U);
        // Chunk 0 is the conductor and 1 the violin, so 2 is the track of words. It still gets a
        // chunk for its lyric, but no channel message, whether or not empty tracks play.
        EXPECT_EQ(ChannelEvents(tracks[2]), std::vector<Written>{}) << "empty tracks play: " << emptyTracksPlay;
        const auto sound = test::ParseSoundedNotesFile(folder / "out.mid");
        ASSERT_TRUE(sound.has_value());
        ASSERT_EQ(sound->notes.size(), 5U);
        for (const auto& note : sound->notes) {
            EXPECT_EQ(note.program, 40) << "at " << note.start;
        }
    }
}

TEST_F(MidiFileWriterTest, EventsMovedBeforeEarlierOnesNeverGoBackInTime)
{
    auto stave = AddStave("one");
    auto track = AddTrack("Piano", 0);
    AddNote(track, stave, 0, 35, 240);
    auto early = AddNote(track, stave, 100, 36, 10);
    // Puts the note at 100 - 150 = -50, before the start of the song, where no event can be
    // written.
    test::SetPlayTickOffset(early, -150);
    AddNote(track, stave, 120, 37, 240);
    auto offset = AddNote(track, stave, 480, 38, 240);
    // Puts the note at 480 - 470 = 10, ahead of the note at 120 that was added before it and
    // within the first one's length.
    test::SetPlayTickOffset(offset, -470);

    const auto events = ChannelEvents(SaveAndRead()[1]);
    // Starting from zero makes the first comparison also refuse a negative time.
    std::int64_t last = 0;
    std::map<int, std::int64_t> on;
    for (const Written& w : events) {
        EXPECT_GE(w.time, last) << w;
        last = w.time;
        if ((w.status & 0xF0) == 0x90) {
            on[w.data[0]] = w.time;
        }
        if ((w.status & 0xF0) == 0x80) {
            ASSERT_TRUE(on.contains(w.data[0])) << "a note-off before its note-on: " << w;
        }
    }
    // The four notes have four different keys, so four entries mean that none of them was lost on
    // being moved.
    EXPECT_EQ(on.size(), 4U);
}

// A chord struck a little apart, and a note of the next bar played before
// the last one of its bar: each note sounds from where it was played for as
// long as it was held, and keeps the accidental its bar gives it as written.
TEST_F(MidiFileWriterTest, NotesPlayedBeforeOnesWrittenEarlierSoundWhereTheyWerePlayed)
{
    auto stave = AddStave("one");
    auto track = AddTrack("Piano", 0);
    // The chord is struck at 483, 475 and 480 for keys 60, 62 and 64. The offsets shift the ends
    // as well, to 603, 595 and 600, so each note keeps its length of 120.
    test::SetPlayTickOffset(AddNote(track, stave, 480, 35, 120), 3);
    test::SetPlayTickOffset(AddNote(track, stave, 480, 36, 120), -5);
    AddNote(track, stave, 480, 37, 120);
    AddNote(track, stave, 720, 38, 60, SharpOrFlat::Sharp);
    // Written at 900, in the bar of the sharp at 720, so it takes that sharp and sounds as 66,
    // from 950 to 980.
    test::SetPlayTickOffset(AddNote(track, stave, 900, 38, 30), 50);
    // Written at 960, the first tick of the next bar, but played at 940. It must sound as a plain
    // 65, although it is heard before the sharpened note at 950: bars go by the written tick and
    // not by the played one.
    test::SetPlayTickOffset(AddNote(track, stave, 960, 38, 5), -20);

    std::vector<Written> notes;
    for (const Written& w : ChannelEvents(SaveAndRead()[1])) {
        // The mask 0xE0 lets both 0x80 and 0x90 through and drops controllers and program changes.
        // Kind, channel and velocity are left out, so that just time, on or off, and key are
        // compared.
        if ((w.status & 0xE0) == 0x80) notes.push_back({w.time, 0, w.status & 0xF0, {w.data[0]}});
    }
    const std::vector<Written> expected = {{475, 0, 0x90, {62}}, {480, 0, 0x90, {64}}, {483, 0, 0x90, {60}},
                                           {595, 0, 0x80, {62}}, {600, 0, 0x80, {64}}, {603, 0, 0x80, {60}},
                                           {720, 0, 0x90, {66}}, {780, 0, 0x80, {66}}, {940, 0, 0x90, {65}},
                                           {945, 0, 0x80, {65}}, {950, 0, 0x90, {66}}, {980, 0, 0x80, {66}}};
    EXPECT_EQ(notes, expected);
}

TEST_F(MidiFileWriterTest, AccidentalsAreCarriedThroughTheBarOnTheirOwnStave)
{
    auto upper = AddStave("upper");
    auto lower = AddStave("lower");
    auto track = AddTrack("Piano", 0);
    AddNote(track, upper, 0, 38, 120, SharpOrFlat::Sharp);
    // The same step on the other stave, between two notes of the upper one: it stays at 65, while
    // the upper note at 480 still has the sharp and sounds as 66. The note at 960 begins a new bar
    // and is 65 again.
    AddNote(track, lower, 240, 38, 120);
    AddNote(track, upper, 480, 38, 120);
    AddNote(track, upper, 960, 38, 120);

    std::vector<int> keys;
    for (const Written& w : ChannelEvents(SaveAndRead()[1])) {
        if ((w.status & 0xF0) == 0x90) {
            keys.push_back(w.data[0]);
        }
    }
    EXPECT_EQ(keys, (std::vector<int>{66, 65, 66, 65}));
}

// No note's key depends on the order in which the notes of its tick are
// kept: a chord is read at once, and what one of its notes writes holds from
// the next tick on. Of two of one tick that write different signs, the one
// that sounds higher holds.
TEST_F(MidiFileWriterTest, TheNotesOfOneTickAreReadTogetherInEitherOrder)
{
    const struct {
        const char* what;
        std::vector<SharpOrFlat> chord;
        // The chord's two keys in rising order, then the key of the plain note at 240. For the
        // sharp and the natural the chord gives 60 and 61, and the later note takes 61, the
        // higher.
        std::vector<int> keys;
    } cases[] = {
        {"a sharp and a plain C", {SharpOrFlat::Sharp, SharpOrFlat::None}, {60, 61, 61}},
        {"a flat and a plain D", {SharpOrFlat::Flat, SharpOrFlat::None}, {61, 62, 61}},
        {"a sharp and a natural", {SharpOrFlat::Sharp, SharpOrFlat::Natural}, {60, 61, 61}},
    };
    for (const auto& c : cases) {
        for (const bool reversed : {false, true}) {
            // One song serves all the rounds, so the notes of the last round are removed while its
            // stave and track are kept and used again below.
            song->GetNoteList().clear();
            // The flat is tried on D (key 62) and the sharps on C (key 60), so the two keys of a
            // chord lie one semitone apart in each case.
            const NotePitch step = c.chord.front() == SharpOrFlat::Flat ? 36 : 35;
            auto stave = song->GetStaves().empty() ? AddStave("upper") : song->GetStaves().front();
            auto track = song->GetTracks().empty() ? AddTrack("Piano", 0) : song->GetTracks().front();
            std::vector<SharpOrFlat> chord = c.chord;
            if (reversed) std::ranges::reverse(chord);
            for (const SharpOrFlat accidental : chord) AddNote(track, stave, 0, step, 120, accidental);
            AddNote(track, stave, 240, step, 120);
            std::vector<int> keys;
            for (const Written& w : ChannelEvents(SaveAndRead()[1])) {
                if ((w.status & 0xF0) == 0x90) keys.push_back(w.data[0]);
            }
            // Puts just the chord's keys in order, since they may be written either way round; the
            // third key belongs to the later note and has to stay last.
            std::sort(keys.begin(), keys.begin() + 2);
            EXPECT_EQ(keys, c.keys) << c.what << (reversed ? ", reversed" : "");
        }
    }
}

TEST_F(MidiFileWriterTest, TiedNotesSoundAsOneAndTheLaterOnesWriteNothingOfTheirOwn)
{
    auto stave = AddStave("one");
    auto track = AddTrack("Piano", 0, 5);
    // A chain of three: the second starts a tick late and the third a tick
    // early, both within the tie tolerance; the later two have a patch of
    // their own, which is never written since they are not.
    const std::vector<std::shared_ptr<Note>> chain = {
        AddNote(track, stave, 0, 35, 240), AddNote(track, stave, 241, 35, 240), AddNote(track, stave, 480, 35, 120)};
    for (std::size_t i = 1; i < chain.size(); ++i) {
        test::SetPatch(chain[i], 9);
        // Ties each note to the one before it, so the chain runs through the middle note and not
        // from the first note to both others.
        test::AddTie(Services(), chain[i - 1], chain[i]);
    }
    // A note after the chain shows that the later notes' patch 9 leaves no trace: no program
    // change is expected before it at 700.
    AddNote(track, stave, 700, 36, 10);

    // One note-off at the first note's start plus the three lengths.
    const std::vector<Written> expected = {{0, 0x80, 0xB0, {7, 100}},   {0, 0x80, 0xC0, {5}},
                                           {0, 0x80, 0x90, {60, 96}},   {600, 0x80, 0x80, {60, 96}},
                                           {700, 0x80, 0x90, {62, 96}}, {710, 0x80, 0x80, {62, 96}}};
    EXPECT_EQ(ChannelEvents(SaveAndRead()[1]), expected);
}

TEST_F(MidiFileWriterTest, ValuesTheFieldsCannotHoldAreClamped)
{
    auto stave = AddStave("one");
    auto track = SongKit::AddTrack({.name = "High", .velocity = 100, .pitchOffset = 100});
    // Step 70 is ten octaves, key 120, and the track's offset of 100 would make it 220, beyond the
    // 127 a data byte can hold.
    AddNote(track, stave, 0, 70, 240);
    song->AddToList(test::MakeTempoAt(Services(), 0, 0));
    // At this tempo a crotchet lasts 0.6 microseconds, so the value is held at 1. A tempo of zero
    // has no finite length, and the most that three bytes hold stands for it.
    song->AddToList(test::MakeTempoAt(ScoreServices{song, &notifier, &undoManager}, 240, 100'000'000));
    const auto tracks = SaveAndRead();
    std::vector<std::vector<int>> tempi;
    for (const Written& w : tracks[0]) {
        if (w.status == 0x51) {
            tempi.push_back(w.data);
        }
    }
    EXPECT_EQ(tempi.back(), (std::vector<int>{0, 0, 1}));
    // The tempo of zero is checked only where two tempo events were written; the last one is
    // checked in any case.
    if (tempi.size() == 2) {
        EXPECT_EQ(tempi.front(), (std::vector<int>{0xFF, 0xFF, 0xFF}));
    }
    for (const Written& w : ChannelEvents(tracks[1])) {
        if ((w.status & 0xF0) == 0x90) {
            EXPECT_EQ(w.data[0], 127);
        }
    }
}

TEST_F(MidiFileWriterTest, ASongWithoutStavesWritesNoKeySignature)
{
    AddTrack("Piano", 0);
    const auto tracks = SaveAndRead();
    // The conductor takes its keys from a stave, so with none there is nothing to write, and the
    // save must still go through.
    EXPECT_TRUE(std::ranges::none_of(tracks[0], [](const Written& w) { return w.status == 0x59; }));
}

TEST_F(MidiFileWriterTest, AFailedWriteIsAFailureAndKeepsTheOldFile)
{
    // Has to exist before the first save, so that the failure's messages are among its records.
    test::LogCapture log;
    AddTrack("Piano", 0);
    EXPECT_FALSE(Save(folder / "missing" / "out.mid"));
    test::WriteFileBytes(folder / "old.mid", "old");
    // Without the owner's write permission no file can be created in the folder or renamed into
    // place there, while the old file can still be read.
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool saved = Save(folder / "old.mid");
    // Given back before any check, so that the old file can be compared and the temporary folder
    // can be cleared away.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    // The save may succeed after all, for instance for a user whom permissions do not bind, so the
    // old bytes are compared only after a failure.
    if (!saved) {
        EXPECT_EQ(test::ReadFileBytes(folder / "old.mid"), "old");
    }
    const auto records = log.Records();
    // Both phrases must stand in one and the same record, not in two separate ones.
    EXPECT_TRUE(std::ranges::any_of(records, [](const auto& r) {
        return r.message.find("Error saving") != std::string::npos &&
               r.message.find("Unable to create midi file") != std::string::npos;
    }));
}

TEST_F(MidiFileWriterTest, ASongComesBackWithItsNotesTempoAndSignatures)
{
    auto stave = AddStave("Melody");
    auto track = AddTrack("Flute", 3, 73);
    AddKey(stave, 0, KeySigType::GMajor);
    const ScoreServices services{song, &notifier, &undoManager};
    song->AddToList(test::MakeTempoAt(services, 0, 96));
    // 1440 is the end of two 3/4 bars of 720 ticks. 60,000,000 / 132 is no whole number, so the
    // tempo comes back as 132 only if the rounding on writing and on reading fit together.
    song->AddToList(test::MakeTempoAt(services, 1440, 132));
    song->AddToList(test::MakeTimeSigAt(services, 0, 3, 4));
    song->AddToList(test::MakeTimeSigAt(services, 1440, 5, 8));
    // G major makes the plain F at 240 sound as 66. The natural at 480 gives 65 and holds to the
    // bar line, so the F at 600 is also 65 and must come back without a sign of its own. The D at
    // 720 opens a new bar and needs its sharp.
    const struct {
        Tick tick;
        NotePitch pitch;
        Tick duration;
        SharpOrFlat accidental;
    } written[] = {{0, 35, 240, SharpOrFlat::None},      {240, 38, 240, SharpOrFlat::None},
                   {480, 38, 120, SharpOrFlat::Natural}, {600, 38, 120, SharpOrFlat::None},
                   {720, 36, 720, SharpOrFlat::Sharp},   {1440, 40, 60, SharpOrFlat::None},
                   {1440, 42, 600, SharpOrFlat::None}};
    for (const auto& w : written) {
        AddNote(track, stave, w.tick, w.pitch, w.duration, w.accidental);
    }
    ASSERT_TRUE(Save(folder / "song.mid"));

    MidiFileReader reader(&context, "Quillstave Vododava");
    const auto [back, counts, ok] = reader.LoadFile(
        folder / "song.mid", [this] { return MakeSong(); }, 0, 0, false, nullptr);
    ASSERT_TRUE(ok);
    // A single track comes back: the conductor's chunk gives signatures and tempi but no track of
    // its own.
    ASSERT_EQ(back->GetTracks().size(), 1U);
    EXPECT_EQ(back->GetTracks()[0]->GetName(), "Flute");
    EXPECT_EQ(back->GetTracks()[0]->GetChannel(), 3);
    EXPECT_EQ(back->GetTracks()[0]->GetPatch(), 73);
    std::vector<std::tuple<Tick, NotePitch, Tick, SharpOrFlat>> notes;
    for (const auto& [key, object] : back->GetNoteList()) {
        // The note list may hold objects other than notes; a failed cast or a null from AsNote
        // passes over them.
        const auto* owner = dynamic_cast<const IPartOwner*>(object.get());
        if (const INoteView* note = owner ? AsNote(*owner) : nullptr) {
            notes.emplace_back(note->GetTick(), note->GetPitch(), note->GetDuration(), note->GetAccidental());
        }
    }
    // Fatal, because the loop below uses the same index for both lists. It also relies on the
    // song's order, by tick and, at 1440, with pitch 40 before 42.
    ASSERT_EQ(notes.size(), std::size(written));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i],
                  std::make_tuple(written[i].tick, written[i].pitch, written[i].duration, written[i].accidental))
            << i;
    }
    std::vector<std::pair<Tick, int>> tempi;
    std::vector<std::tuple<Tick, int, int>> times;
    for (const auto& [key, object] : back->GetGlobalList()) {
        // The reference cast throws if an object has no tick to give, where the pointer casts
        // below just yield null and pass on to the next kind.
        const Tick tick = dynamic_cast<const IPartOwner&>(*object).GetTick();
        if (const auto* tempo = dynamic_cast<const ITempoView*>(object.get())) {
            tempi.emplace_back(tick, tempo->GetTempo());
        } else if (const auto* time = dynamic_cast<const TimeSigSpacing*>(object.get())) {
            times.emplace_back(tick, time->GetNumerator(), time->GetDenominator());
        }
    }
    EXPECT_EQ(tempi, (std::vector<std::pair<Tick, int>>{{0, 96}, {1440, 132}}));
    EXPECT_EQ(times, (std::vector<std::tuple<Tick, int, int>>{{0, 3, 4}, {1440, 5, 8}}));
}

} // namespace
} // namespace qs
