// What a MIDI file plays is kept by the import, and then by Save as a song
// and Open: small files written out by hand, each of a way the music used to
// be lost or changed (issue 96). Unnamed tracks, keys struck again before a
// single note-off, set-up tracks of markers, System Exclusive and channel
// set-up, signs on staves of no music, a tempo too fast for a song file, and
// the load report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "io/smfbytes.h"
#include "qscore/context/config.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/itempoview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"
#include "qscore/song/song.h"
#include "qscore/song/songbuilder.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecordingpause.h"
#include "testsupport/filebytes.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs::importkept {
namespace {

using test::Bytes;
using test::ChannelMessage;
using test::Delta;
using test::EndOfTrack;
using test::SmfHeader;
using test::SmfTrack;

// Four crotchets of the key on the channel at 480 ticks a crotchet.
std::string FourNotes(int channel, int key)
{
    std::string events;
    for (int i = 0; i < 4; ++i) {
        events += ChannelMessage(0, 0x90 | channel, key, 0x50) + ChannelMessage(480, 0x80 | channel, key, 0x40);
    }
    return events;
}

std::string Meta(unsigned delta, int type, const std::string& text)
{
    return Delta(delta) + std::string{'\xFF', static_cast<char>(type), static_cast<char>(text.size())} + text;
}

std::string Hex(const std::string& bytes)
{
    std::string text;
    for (const char byte : bytes) text += fmt::format("{:02X} ", static_cast<unsigned char>(byte));
    return text;
}

class MidiFileReaderKept : public ::testing::Test {
protected:
    MidiFileReaderKept() { env.context.ReadSettings(); }

    MidiFileReader::LoadResult Read(const std::string& bytes)
    {
        test::WriteFileBytes(folder / "in.mid", bytes);
        MidiFileReader reader(&env.context, "test");
        const UndoRecordingPause pause(UndoManagerOf(env.context));
        auto result = reader.LoadFile(
            folder / "in.mid",
            [this] {
                return MakeSong(&env.notifier, UndoManagerOf(env.context), *env.config,
                                env.context.EditSettings().GetCrotchetDuration());
            },
            0, 0, false, nullptr);
        song = result.song;
        failure = reader.GetFailure();
        return result;
    }

    // Saved as a song and opened again.
    std::shared_ptr<ISong> SavedAndOpened(ISong& saved)
    {
        const auto image = io::QS2FileWriter(&env.context, "test").SaveImage(&saved, 0, 77, true, nullptr);
        if (!image) return nullptr;
        io::QS2FileReader reader(&env.context, "test");
        auto result = reader.LoadImage(
            *image,
            [this] {
                return MakeSong(&env.notifier, UndoManagerOf(env.context), *env.config,
                                env.context.EditSettings().GetCrotchetDuration());
            },
            0, 0, false, nullptr);
        return result.ok ? result.song : nullptr;
    }

    std::string Exported(ISong& exported)
    {
        if (!run.Export(exported, folder / "out.mid")) return {};
        return test::ReadFileBytes(folder / "out.mid");
    }

    static std::vector<const Note*> NotesOf(const ISong& of)
    {
        std::vector<const Note*> notes;
        for (const auto& [key, object] : of.GetNoteList()) {
            if (const auto* note = dynamic_cast<const Note*>(object.get())) notes.push_back(note);
        }
        return notes;
    }

    // Each note as "tick+length", in order.
    static std::vector<std::string> Lengths(const ISong& of)
    {
        std::vector<std::string> lengths;
        for (const Note* note : NotesOf(of))
            lengths.push_back(fmt::format("{}+{}", note->GetTick(), note->GetDuration()));
        std::ranges::sort(lengths);
        return lengths;
    }

    static int Channel(const Note& note)
    {
        return note.GetChannel() == BaseNoteImpl::kTrackChannel ? note.GetTrack()->GetChannel() : note.GetChannel();
    }

    static bool Holds(const std::vector<std::string>& texts, const std::string& part)
    {
        return std::ranges::any_of(texts, [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    test::TestContext env;
    test::TempFolder folder;
    test::MidiLayoutRun run{env.context, env.notifier, *env.config};
    std::shared_ptr<ISong> song;
    std::string failure;
};

// Two parts with no track name, or an empty one (FF 03 00): they became
// tracks of no name, which the song file joined into one, the drums playing
// on channel 0 as a violin.
TEST_F(MidiFileReaderKept, TracksWithoutANameStayApartThroughASongFile)
{
    const std::string file = SmfHeader(1, 3, 480) + SmfTrack(Delta(0) + test::TempoEvent(500000) + EndOfTrack()) +
                             SmfTrack(Bytes("\x00\xC0\x28") + FourNotes(0, 60) + EndOfTrack()) +
                             SmfTrack(Bytes("\x00\xFF\x03\x00") + FourNotes(9, 38) + EndOfTrack());
    ASSERT_TRUE(Read(file).ok) << failure;
    ASSERT_EQ(song->GetTracks().size(), 2U);
    const std::string first = song->GetTracks()[0]->GetName();
    const std::string second = song->GetTracks()[1]->GetName();
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(second.empty());
    EXPECT_NE(first, second);

    const auto opened = SavedAndOpened(*song);
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->GetTracks().size(), 2U);
    EXPECT_EQ(opened->GetTracks()[0]->GetName(), first);
    EXPECT_EQ(opened->GetTracks()[1]->GetName(), second);
    EXPECT_EQ(opened->GetTracks()[0]->GetPatch(), 40);
    const auto notes = NotesOf(*opened);
    ASSERT_EQ(notes.size(), 8U);
    for (const Note* note : notes) {
        const bool drum = note->GetTrack() == opened->GetTracks()[1];
        EXPECT_EQ(Channel(*note), drum ? 9 : 0) << note->GetTick();
    }
}

// Division 240 (a song tick each): C struck at 0, struck again at 240 and let
// go once at 480. It sounds 0-240 and 240-480, and was written 0-480 and
// 240 to the track's end.
TEST_F(MidiFileReaderKept, AKeyStruckAgainBeforeItsOneNoteOffEndsAtTheStrike)
{
    const std::string events = ChannelMessage(0, 0x90, 0x3C, 0x50) + ChannelMessage(240, 0x90, 0x3C, 0x5A) +
                               ChannelMessage(240, 0x90, 0x3C, 0x00);
    ASSERT_TRUE(Read(SmfHeader(1, 1, 240) + SmfTrack(events + Delta(3360) + Bytes("\xFF\x2F\x00"))).ok) << failure;
    EXPECT_EQ(Lengths(*song), (std::vector<std::string>{"0+240", "240+240"}));

    // Overlapping notes whose note-offs carry their own velocities, as the
    // program's writer gives them, are paired as written.
    const std::string written = ChannelMessage(0, 0x90, 0x3C, 0x5A) + ChannelMessage(96, 0x90, 0x3C, 0x46) +
                                ChannelMessage(96, 0x80, 0x3C, 0x46) + ChannelMessage(96, 0x80, 0x3C, 0x5A);
    ASSERT_TRUE(Read(SmfHeader(1, 1, 240) + SmfTrack(written + EndOfTrack())).ok) << failure;
    EXPECT_EQ(Lengths(*song), (std::vector<std::string>{"0+288", "96+96"}));
}

// A key struck twice at one tick sounds once: the earlier strike made a note
// of no length. The last hit of a drum track of note-ons alone, at the
// track's end, has no time to sound and is told.
TEST_F(MidiFileReaderKept, AKeyStruckTwiceAtOneTickIsOneNoteAndALastHitIsTold)
{
    const std::string drums = ChannelMessage(0, 0x99, 38, 0x64) + ChannelMessage(0, 0x99, 38, 0x64) +
                              ChannelMessage(480, 0x99, 38, 0x64) + ChannelMessage(480, 0x99, 38, 0x64) +
                              ChannelMessage(480, 0x99, 38, 0x64) + EndOfTrack();
    const auto read = Read(SmfHeader(1, 1, 480) + SmfTrack(drums));
    ASSERT_TRUE(read.ok) << failure;
    EXPECT_EQ(Lengths(*song), (std::vector<std::string>{"0+240", "240+240", "480+240"}));
    EXPECT_TRUE(Holds(read.damage, "1 note struck as its track ends"))
        << fmt::format("{}", fmt::join(read.damage, "|"));
    EXPECT_EQ(read.counts.at("Note"), 3U);
}

// Markers and a cue point in the conductor track, the General MIDI reset in a
// track of its own, and a set-up track after the part (volume 40, pan 10,
// reverb 100 at tick 0): each track had fewer than four objects and no note,
// and went with everything on it.
TEST_F(MidiFileReaderKept, SetUpTracksKeepTheirMarkersSystemExclusiveAndChannelSetUp)
{
    const std::string conductor = Meta(0, 0x03, "Song") + Delta(0) + test::TempoEvent(500000) + Meta(0, 0x06, "Intro") +
                                  Meta(960, 0x07, "Cue A") + Meta(960, 0x06, "Verse") + EndOfTrack();
    const std::string reset = Bytes("\x00\xF0\x05\x7E\x7F\x09\x01\xF7") + EndOfTrack();
    const std::string part = Meta(0, 0x03, "Piano") + FourNotes(0, 60) + EndOfTrack();
    const std::string setUp = ChannelMessage(0, 0xB0, 7, 40) + ChannelMessage(0, 0xB0, 10, 10) +
                              ChannelMessage(0, 0xB0, 91, 100) + EndOfTrack();
    // A channel no part plays: its set-up is left out, and said so.
    const std::string unplayed = ChannelMessage(0, 0xB5, 10, 64) + EndOfTrack();
    const auto read = Read(SmfHeader(1, 5, 480) + SmfTrack(conductor) + SmfTrack(reset) + SmfTrack(part) +
                           SmfTrack(setUp) + SmfTrack(unplayed));
    ASSERT_TRUE(read.ok) << failure;
    EXPECT_EQ(song->GetTracks().size(), 4U);
    // The markers and the reset go on the part's stave: a stave of no note and
    // no channel event goes. The set-up track's stave holds its channel events.
    EXPECT_EQ(song->GetStaves().size(), 2U);
    EXPECT_EQ(read.counts.at("Track"), song->GetTracks().size());
    EXPECT_EQ(read.counts.at("Stave"), song->GetStaves().size());
    EXPECT_EQ(read.counts.at("SysEx"), 1U);
    EXPECT_TRUE(Holds(read.damage, "1 controller events of tracks that play nothing"))
        << fmt::format("{}", fmt::join(read.damage, "|"));

    const auto opened = SavedAndOpened(*song);
    ASSERT_TRUE(opened);
    const std::string bytes = Exported(*opened);
    ASSERT_FALSE(bytes.empty());
    for (const std::string& kept : {Bytes("\xFF\x06\x05Intro"), Bytes("\xFF\x06\x05Verse"),
                                    Bytes("\xFF\x07\x05"
                                          "Cue A"),
                                    Bytes("\xF0\x05\x7E\x7F\x09\x01\xF7")}) {
        EXPECT_NE(bytes.find(kept), std::string::npos) << Hex(kept);
    }
    // The channel's set-up, with its status byte or in running status after another of channel 0.
    for (const std::string& kept : {Bytes("\x07\x28"), Bytes("\x0A\x0A"), Bytes("\x5B\x64")}) {
        EXPECT_TRUE(bytes.find("\xB0" + kept) != std::string::npos || bytes.find('\0' + kept) != std::string::npos)
            << Hex(kept);
    }
    EXPECT_EQ(bytes.find(Bytes("\xB5\x0A\x40")), std::string::npos);
}

// A format-0 file whose three key signatures gave each of the fifteen
// channels it does not play a stave of its own (clef and three keys are four
// objects).
TEST_F(MidiFileReaderKept, SignsAloneKeepNoStave)
{
    const std::string events = Bytes("\x00\xFF\x59\x02\x01\x00") + FourNotes(3, 67) +
                               Bytes("\x00\xFF\x59\x02\x02\x00") + FourNotes(3, 69) +
                               Bytes("\x00\xFF\x59\x02\x03\x00") + FourNotes(3, 71) + EndOfTrack();
    const auto read = Read(SmfHeader(0, 1, 480) + SmfTrack(events));
    ASSERT_TRUE(read.ok) << failure;
    EXPECT_EQ(song->GetTracks().size(), 1U);
    EXPECT_EQ(song->GetStaves().size(), 1U);
    EXPECT_EQ(read.counts.at("Stave"), 1U);
    EXPECT_EQ(read.counts.at("Track"), 1U);
}

// 915 microseconds a crotchet is 65,574 beats a minute, which a song file's
// 16-bit tempo wrapped to 38.
TEST_F(MidiFileReaderKept, ATempoTooFastForASongIsTheFastestItKeepsAndSaidSo)
{
    const auto read =
        Read(SmfHeader(1, 1, 480) + SmfTrack(Delta(0) + test::TempoEvent(915) + FourNotes(0, 60) + EndOfTrack()));
    ASSERT_TRUE(read.ok) << failure;
    ASSERT_EQ(read.repaired.size(), 1U);
    EXPECT_NE(read.repaired[0].find("65574"), std::string::npos) << read.repaired[0];
    const auto opened = SavedAndOpened(*song);
    ASSERT_TRUE(opened);
    std::vector<int> tempi;
    for (const auto& [key, object] : opened->GetGlobalList()) {
        if (const auto* tempo = dynamic_cast<const ITempoView*>(object.get())) tempi.push_back(tempo->GetTempo());
    }
    EXPECT_EQ(tempi, std::vector<int>{65535});
}

// A status byte where a data byte belongs ends the track before its music:
// the refusal gives that reason, not only "no music".
TEST_F(MidiFileReaderKept, AFileRefusedForDamageSaysWhy)
{
    const auto read =
        Read(SmfHeader(1, 1, 480) + SmfTrack(Bytes("\x00\x90\x3C\xC0") + FourNotes(0, 60) + EndOfTrack()));
    EXPECT_FALSE(read.ok);
    EXPECT_NE(failure.find("no music"), std::string::npos) << failure;
    EXPECT_NE(failure.find("track 0 is damaged"), std::string::npos) << failure;
}

// A key struck where it was let go, at one instant, sounds for no time: it
// made a note of no length that the player sounded for a millisecond,
// cutting the strike of the key that follows at that instant.
TEST_F(MidiFileReaderKept, AKeyLetGoWhereItIsStruckMakesNoNoteAndIsTold)
{
    const std::string events = ChannelMessage(0, 0x90, 0x40, 0x4A) + ChannelMessage(0, 0x90, 0x46, 0x4A) +
                               ChannelMessage(0, 0x90, 0x40, 0x00) + ChannelMessage(0, 0x90, 0x40, 0x4A) +
                               ChannelMessage(480, 0x90, 0x40, 0x00) + ChannelMessage(0, 0x90, 0x46, 0x00) +
                               EndOfTrack();
    const auto read = Read(SmfHeader(1, 1, 480) + SmfTrack(events));
    ASSERT_TRUE(read.ok) << failure;
    EXPECT_EQ(Lengths(*song), (std::vector<std::string>{"0+240", "0+240"}));
    EXPECT_TRUE(Holds(read.damage, "1 note struck and let go, or struck again, at one tick"))
        << fmt::format("{}", fmt::join(read.damage, "|"));
}

// Two tracks on one channel hold its key over one another: in the file the
// later strike ends the earlier note and the earlier note-off the later one,
// as a synthesiser sounds one note of a key at a time. The song keeps each
// track's notes whole, and plays and writes them as the file does; the load
// report says how many the file sounds otherwise.
TEST_F(MidiFileReaderKept, NotesAnotherTrackCutsShortAreKeptWholeAndTold)
{
    const std::string first =
        ChannelMessage(0, 0x90, 0x3C, 0x50) + ChannelMessage(480, 0x80, 0x3C, 0x40) + EndOfTrack();
    const std::string second =
        ChannelMessage(240, 0x90, 0x3C, 0x50) + ChannelMessage(480, 0x80, 0x3C, 0x40) + EndOfTrack();
    const auto read = Read(SmfHeader(1, 2, 480) + SmfTrack(first) + SmfTrack(second));
    ASSERT_TRUE(read.ok) << failure;
    EXPECT_EQ(Lengths(*song), (std::vector<std::string>{"0+240", "120+240"}));
    EXPECT_TRUE(Holds(read.remarks, "2 notes of a track are cut short in the file by another track's note"))
        << fmt::format("{}", fmt::join(read.remarks, "|"));

    // On channels of their own, nothing is cut and nothing said.
    const std::string apart =
        ChannelMessage(240, 0x91, 0x3C, 0x50) + ChannelMessage(480, 0x81, 0x3C, 0x40) + EndOfTrack();
    const auto own = Read(SmfHeader(1, 2, 480) + SmfTrack(first) + SmfTrack(apart));
    ASSERT_TRUE(own.ok) << failure;
    EXPECT_FALSE(Holds(own.damage, "cut short")) << fmt::format("{}", fmt::join(own.damage, "|"));
}

// Where two tracks share a channel, another track's note-off or strike of a
// key ends the note its own track sounds in the file, and the song ends it
// there too where the note's own track never ends it, or ends it later with
// a note-off that the song would otherwise drop as ending nothing of its own.
// The import dropped such a stray note-off and held a note that nothing in
// its track ends to the track's end, so the page and the file written again
// held the note on. A note that another track's paired note-off cuts short
// stays whole, as above.
TEST_F(MidiFileReaderKept, ANoteAnotherTrackEndsWhereItsOwnDoesNotEndsThere)
{
    struct Case {
        const char* what;
        std::string first;
        std::string second;
        std::vector<std::string> lengths;
        const char* told;
    };
    const std::string heldD = ChannelMessage(0, 0x90, 0x3E, 0x50) + ChannelMessage(1920, 0x80, 0x3E, 0x40);
    const std::vector<Case> cases{
        {"a stray note-off of the other track",
         ChannelMessage(0, 0x90, 0x3C, 0x50) + ChannelMessage(960, 0x80, 0x3C, 0x40) + EndOfTrack(),
         ChannelMessage(480, 0x80, 0x3C, 0x40) + EndOfTrack(),
         {"0+240"},
         "1 note of a track is ended in the file by another track's note-off or strike"},
        {"a stray note-off at the strike's instant",
         ChannelMessage(0, 0x90, 0x3C, 0x50) + ChannelMessage(0, 0x90, 0x3E, 0x50) +
             ChannelMessage(960, 0x80, 0x3C, 0x40) + ChannelMessage(0, 0x80, 0x3E, 0x40) + EndOfTrack(),
         ChannelMessage(0, 0x80, 0x3C, 0x40) + EndOfTrack(),
         {"0+480"},
         "1 note struck and let go, or struck again, at one tick"},
        {"a note held to its track's end, struck by the other track",
         ChannelMessage(0, 0x90, 0x3C, 0x50) + heldD + EndOfTrack(),
         ChannelMessage(480, 0x90, 0x3C, 0x50) + ChannelMessage(480, 0x80, 0x3C, 0x40) + EndOfTrack(),
         {"0+240", "0+960", "240+240"},
         "1 note of a track is ended in the file by another track's note-off or strike"},
        {"a note held to its track's end, let go by the other track",
         ChannelMessage(480, 0x90, 0x3C, 0x50) + ChannelMessage(0, 0x90, 0x3E, 0x50) +
             ChannelMessage(1440, 0x80, 0x3E, 0x40) + EndOfTrack(),
         ChannelMessage(0, 0x90, 0x3C, 0x50) + ChannelMessage(960, 0x80, 0x3C, 0x40) + EndOfTrack(),
         {"0+480", "240+240", "240+720"},
         "1 note of a track is ended in the file by another track's note-off or strike"},
        // The other track's strike ended the first C, so the second strikes a
        // silent key: the note-off at its instant is not the first C's.
        {"a stray note-off at the instant the key is struck again",
         ChannelMessage(0, 0x90, 0x3C, 0x50) + ChannelMessage(480, 0x90, 0x3C, 0x50) +
             ChannelMessage(480, 0x80, 0x3C, 0x40) + EndOfTrack(),
         ChannelMessage(240, 0x90, 0x3C, 0x50) + ChannelMessage(60, 0x80, 0x3C, 0x40) +
             ChannelMessage(180, 0x80, 0x3C, 0x40) + EndOfTrack(),
         {"0+240", "120+30"},
         "1 note struck and let go, or struck again, at one tick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = SmfHeader(1, 2, 480) + SmfTrack(c.first) + SmfTrack(c.second);
        const auto read = Read(file);
        ASSERT_TRUE(read.ok) << failure;
        auto lengths = c.lengths;
        std::ranges::sort(lengths);
        EXPECT_EQ(Lengths(*song), lengths);
        // What was left out is damage; what the song ends otherwise, a remark.
        auto told = read.damage;
        told.insert(told.end(), read.remarks.begin(), read.remarks.end());
        EXPECT_TRUE(Holds(told, c.told)) << fmt::format("{}", fmt::join(told, "|"));
        // The file written again sounds as the file does.
        const auto heard = test::ParseSoundedNotes(file, test::Hearing::Synthesiser);
        const auto written = test::ParseSoundedNotes(Exported(*song), test::Hearing::Synthesiser);
        ASSERT_TRUE(heard && written);
        const auto sounds = [](const test::SoundedFile& f) {
            std::vector<std::string> notes;
            for (const auto& n : f.notes) notes.push_back(fmt::format("{}:{}+{}", n.key, n.start, n.length));
            std::ranges::sort(notes);
            return notes;
        };
        EXPECT_EQ(sounds(*written), sounds(test::Rescaled(*heard, written->division)));
    }
}

// Tracks sharing a channel set its volume at the start: the channel plays at
// the last given, in the order of the file (here a change one file tick
// after the start, which the song's first tick takes in), and so does every
// track of it. Each kept its own, which the player sent again before its
// notes over the file's.
TEST_F(MidiFileReaderKept, TracksSharingAChannelStartAtTheVolumeItStartsAt)
{
    const std::string first =
        ChannelMessage(0, 0xB0, 7, 50) + ChannelMessage(1, 0xB0, 7, 70) + FourNotes(0, 60) + EndOfTrack();
    const std::string second = ChannelMessage(0, 0xB0, 7, 120) + FourNotes(0, 64) + EndOfTrack();
    const std::string other = ChannelMessage(0, 0xB1, 7, 30) + FourNotes(1, 67) + EndOfTrack();
    const auto read = Read(SmfHeader(1, 3, 1920) + SmfTrack(first) + SmfTrack(second) + SmfTrack(other));
    ASSERT_TRUE(read.ok) << failure;
    ASSERT_EQ(song->GetTracks().size(), 3U);
    EXPECT_EQ(song->GetTracks()[0]->GetVelocity(), 70);
    EXPECT_EQ(song->GetTracks()[1]->GetVelocity(), 70);
    EXPECT_EQ(song->GetTracks()[2]->GetVelocity(), 30);
}

// A set-up track gives the channel a part plays program 1 at the start, and a
// later one gives it program 0 there again: the notes after the start play
// program 0. The set-up track kept its program 1 and wrote it at the start,
// over the part's.
TEST_F(MidiFileReaderKept, ASetUpTrackWritesTheProgramItsChannelHoldsAtTheStart)
{
    const std::string part = Bytes("\x00\xC0\x00") + FourNotes(0, 60) + EndOfTrack();
    const std::string setUp = ChannelMessage(0, 0xB0, 0, 0) + Bytes("\x00\xC0\x01") + EndOfTrack();
    const std::string again = Bytes("\x00\xC0\x00") + EndOfTrack();
    const auto read = Read(SmfHeader(1, 3, 480) + SmfTrack(part) + SmfTrack(setUp) + SmfTrack(again));
    ASSERT_TRUE(read.ok) << failure;
    const auto written = test::ParseSoundedNotes(Exported(*song), test::Hearing::Synthesiser);
    ASSERT_TRUE(written) << written.error();
    ASSERT_EQ(written->notes.size(), 4U);
    for (const auto& note : written->notes) EXPECT_EQ(note.program, 0) << note.start;
}

// A set-up track gives channel 0 volume 63 at the start, and nothing else; a
// part plays channel 0 and then channel 1, its own. The set-up track went,
// and the volume with it: channel 0 played at 100.
TEST_F(MidiFileReaderKept, ASetUpTrackOfAStartVolumeKeepsItForThePartsThatPlayItsChannel)
{
    const std::string setUp = ChannelMessage(0, 0xB0, 7, 63) + EndOfTrack();
    const std::string part = FourNotes(0, 60) + FourNotes(1, 64) + EndOfTrack();
    const auto read = Read(SmfHeader(1, 2, 480) + SmfTrack(setUp) + SmfTrack(part));
    ASSERT_TRUE(read.ok) << failure;
    const auto written = test::ParseSoundedNotes(Exported(*song), test::Hearing::Synthesiser);
    ASSERT_TRUE(written) << written.error();
    ASSERT_EQ(written->notes.size(), 8U);
    for (const auto& note : written->notes) {
        if (note.channel == 0) {
            EXPECT_EQ(note.volume, 63) << note.start;
        }
    }
}

// A marker's text ends with a line break ("4\n", as a game's loop points
// are written): the page shows it without, and the load says the text
// written again lacks it.
TEST_F(MidiFileReaderKept, AMarkerTrimmedOfALineBreakIsTold)
{
    const std::string conductor = Meta(0, 0x06, "4\n") + Meta(0, 0x06, "Verse") + EndOfTrack();
    const auto read = Read(SmfHeader(1, 2, 480) + SmfTrack(conductor) + SmfTrack(FourNotes(0, 60) + EndOfTrack()));
    ASSERT_TRUE(read.ok) << failure;
    EXPECT_TRUE(Holds(read.damage, "1 marker or cue point text lost control characters or blanks at its ends"))
        << fmt::format("{}", fmt::join(read.damage, "|"));
}

} // namespace
} // namespace qs::importkept
