// Small MIDI files written out by hand, each of a way a file read and
// written again used to sound otherwise: programs and channels of a track
// that plays several, keys struck again with no note-off, keys below what a
// song holds, odd tempi, a track that sets no program or volume, a key
// signature in a track of signs, markers and cue points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "io/smfbytes.h"
#include "io/soundedonce.h"
#include "qscore/context/config.h"
#include "qscore/markings/itempoview.h"
#include "qscore/markings/keysig.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"
#include "testsupport/filebytes.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

using test::Bytes;
using test::SmfHeader;
using test::SmfTrack;

const std::string kEndOfTrack = Bytes("\x00\xFF\x2F\x00");

class MidiSoundTest : public ::testing::Test {
protected:
    // The settings as the program reads them at start: the song's crotchet among them.
    MidiSoundTest() { env.context.ReadSettings(); }

    // Reads the file, writes it again and tells what sounds otherwise.
    std::string ReadAndWrite(const std::string& bytes)
    {
        test::WriteFileBytes(folder / "in.mid", bytes);
        auto read = run.Import(folder / "in.mid", &damage);
        if (!read) return read.error();
        song = *read;
        if (auto saved = run.Export(*song, folder / "out.mid"); !saved) return saved.error();
        written = test::ReadFileBytes(folder / "out.mid");
        auto before = test::ParseSoundedNotes(bytes, test::Hearing::TrackAsImported);
        auto after = test::ParseSoundedNotes(written, test::Hearing::TrackAsImported);
        if (!before || !after) return "not parsed";
        return test::SoundDifferences(test::Sounding(test::Rescaled(*before, after->division)), *after);
    }

    [[nodiscard]] std::vector<const Note*> Notes() const
    {
        std::vector<const Note*> notes;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (const auto* note = dynamic_cast<const Note*>(object.get())) notes.push_back(note);
        }
        return notes;
    }
    [[nodiscard]] const Track* TrackNamed(const std::string& name) const
    {
        const auto& tracks = song->GetTracks();
        const auto found = std::ranges::find_if(tracks, [&](const auto& t) { return t->GetName() == name; });
        return found == tracks.end() ? nullptr : found->get();
    }

    test::TestContext env;
    test::TempFolder folder;
    test::MidiLayoutRun run{env.context, env.notifier, *env.config};
    std::shared_ptr<ISong> song;
    std::vector<std::string> damage;
    std::string written;
};

// Programs are per channel, not per track: each note plays its channel's.
TEST_F(MidiSoundTest, EachChannelOfATrackKeepsItsOwnProgram)
{
    const std::string track = Bytes("\x00\xC2\x00\x00\xC3\x20\x00\x92\x3C\x50\x00\x93\x24\x50"
                                    "\x83\x60\x82\x3C\x00\x00\x83\x24\x00") +
                              kEndOfTrack;
    EXPECT_EQ(ReadAndWrite(SmfHeader(1, 1, 480) + SmfTrack(track)), "");
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 2U);
    const auto programOf = [](const Note* n) {
        return n->GetPatch() == Note::kNoPatch ? n->GetTrack()->GetPatch() : n->GetPatch();
    };
    // The track's own instrument is the first it gives.
    EXPECT_EQ(notes[0]->GetTrack()->GetPatch(), 0);
    EXPECT_EQ(programOf(notes[0]->GetPitch() > notes[1]->GetPitch() ? notes[0] : notes[1]), 0);
    EXPECT_EQ(programOf(notes[0]->GetPitch() > notes[1]->GetPitch() ? notes[1] : notes[0]), 32);
}

// Events of one tick take effect in the order of the file: a note struck
// just before a program change at its own tick plays the program before it,
// in a format-0 file and a format-1 one, in running status or not.
TEST_F(MidiSoundTest, AProgramChangeAfterANoteOnAtItsTickLeavesItsProgram)
{
    // C, then program 40, then D at the same tick; E a crotchet later.
    const std::string plain = Bytes("\x00\xC0\x05\x00\x90\x3C\x50\x00\xC0\x28\x00\x90\x3E\x50"
                                    "\x60\x80\x3C\x00\x00\x80\x3E\x00\x00\x90\x40\x50\x83\x00\x80\x40\x00");
    const std::string running = Bytes("\x00\xC0\x05\x00\x90\x3C\x50\x00\xC0\x28\x00\x90\x3E\x50"
                                      "\x60\x3C\x00\x00\x3E\x00\x00\x40\x50\x83\x00\x40\x00");
    for (const int format : {0, 1}) {
        for (const std::string& events : {plain, running}) {
            const std::string what =
                (format == 0 ? "format 0" : "format 1") + std::string(&events == &plain ? "" : ", running status");
            EXPECT_EQ(ReadAndWrite(SmfHeader(format, 1, 96) + SmfTrack(events + kEndOfTrack)), "") << what;
            std::vector<std::pair<int, int>> programs;
            for (const Note* note : Notes()) {
                programs.emplace_back(note->GetPitch(), note->GetPatch() == Note::kNoPatch
                                                            ? note->GetTrack()->GetPatch()
                                                            : note->GetPatch());
            }
            std::ranges::sort(programs);
            ASSERT_EQ(programs.size(), 3U) << what;
            EXPECT_EQ(programs[0].second, 5) << what;
            EXPECT_EQ(programs[1].second, 40) << what;
            EXPECT_EQ(programs[2].second, 40) << what;
        }
    }
}

// A note keeps the channel it was played on whatever channel its track ends on.
TEST_F(MidiSoundTest, NotesOfATrackOnTwoChannelsKeepTheirChannels)
{
    std::string track;
    for (const auto& [channel, key] : {std::pair{1, 60}, {0, 62}, {1, 64}, {0, 65}}) {
        track += std::string{'\0', static_cast<char>(0x90 | channel), static_cast<char>(key), 0x50};
        track += std::string{'\x60', static_cast<char>(0x80 | channel), static_cast<char>(key), 0};
    }
    EXPECT_EQ(ReadAndWrite(SmfHeader(1, 1, 480) + SmfTrack(track + kEndOfTrack)), "");
    // The notes of the channel the track ends on follow the track's.
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 4U);
    EXPECT_EQ(notes[0]->GetTrack()->GetChannel(), 0);
    for (const Note* note : notes) {
        EXPECT_EQ(note->GetChannel(), note->GetPitch() % 2 == 0 ? 255 : 1) << note->GetPitch();
    }
}

// A drum part of note-ons alone: each hit lasts to the next of its key, and
// only the last to the track's end.
TEST_F(MidiSoundTest, AKeyStruckAgainWithNoNoteOffEndsWhereItIsStruckAgain)
{
    const std::string track = Bytes("\x00\x99\x24\x50\x00\x99\x26\x50\x83\x60\x99\x24\x51\x83\x60\x99\x24\x52"
                                    "\x83\x60\xFF\x2F\x00");
    EXPECT_EQ(ReadAndWrite(SmfHeader(1, 1, 480) + SmfTrack(track)), "");
    std::vector<std::pair<Tick, Tick>> kicks;
    for (const Note* note : Notes()) kicks.emplace_back(note->GetTick(), note->GetDuration());
    std::ranges::sort(kicks);
    // Three kicks of a crotchet each, and the snare to the end.
    EXPECT_EQ(kicks, (std::vector<std::pair<Tick, Tick>>{{0, 240}, {0, 720}, {240, 240}, {480, 240}}));
}

// The key pressures of those keys go with their notes, and are told with them.
TEST_F(MidiSoundTest, KeysBelowWhatASongHoldsAreLeftOutAndSaidSo)
{
    const std::string track = Bytes("\x00\x90\x0C\x50\x30\xA0\x0C\x40\x10\xA0\x0C\x20\x20\x80\x0C\x00"
                                    "\x00\x90\x05\x50\x60\x80\x05\x00"
                                    "\x00\x90\x3C\x50\x30\xA0\x3C\x40\x30\x80\x3C\x00") +
                              kEndOfTrack;
    test::WriteFileBytes(folder / "low.mid", SmfHeader(1, 1, 96) + SmfTrack(track));
    auto read = run.Import(folder / "low.mid", &damage);
    ASSERT_TRUE(read.has_value());
    song = *read;
    ASSERT_EQ(damage.size(), 1U);
    EXPECT_NE(damage[0].find("2 notes below the lowest pitch a song holds"), std::string::npos) << damage[0];
    EXPECT_NE(damage[0].find("with them the 2 key pressure messages of their keys"), std::string::npos) << damage[0];
    // The pressure of a key the song holds stays with its note.
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(notes[0]->GetAfterTouches().size(), 1U);
}

// A file finer than the song's ticks: a note shorter than a tick sounds one
// where its key is free, and gives way, told, where its track strikes the key
// again within that tick.
TEST_F(MidiSoundTest, ANoteShorterThanATickSoundsOneUnlessItsKeyIsStruckAgainThere)
{
    // At 960 to the crotchet a song tick is four of the file's. C for one
    // file tick; D for one, struck again two later; E for one, struck again
    // as it is let go.
    const std::string track = Bytes("\x00\x90\x3C\x50\x01\x80\x3C\x00"
                                    "\x83\x5F\x90\x3E\x50\x01\x80\x3E\x00\x01\x90\x3E\x5A\x83\x5E\x80\x3E\x00"
                                    "\x00\x90\x40\x50\x01\x80\x40\x00\x00\x90\x40\x5A\x83\x5F\x80\x40\x00") +
                              kEndOfTrack;
    EXPECT_EQ(ReadAndWrite(SmfHeader(1, 1, 960) + SmfTrack(track)), "");
    std::vector<std::tuple<Tick, Tick, NotePitch>> notes;
    for (const Note* note : Notes()) notes.emplace_back(note->GetTick(), note->GetDuration(), note->GetPitch());
    std::ranges::sort(notes);
    ASSERT_EQ(notes.size(), 4U);
    EXPECT_EQ(std::get<1>(notes[0]), 1) << "C";
    EXPECT_EQ(std::get<1>(notes[1]), 1) << "the first D";
    EXPECT_EQ(std::get<0>(notes[2]), 121) << "the second D";
    EXPECT_EQ(std::get<0>(notes[3]), 240) << "E, from its later strike";
    EXPECT_EQ(std::get<1>(notes[3]), 120) << "E, from its later strike";
    ASSERT_EQ(damage.size(), 1U);
    EXPECT_NE(damage[0].find("1 note struck and let go, or struck again, at one tick"), std::string::npos) << damage[0];
}

// Microseconds a crotchet are read to the nearest beat a minute.
TEST_F(MidiSoundTest, TempiAreReadToTheNearestBeatAMinute)
{
    for (const auto& [microseconds, beats] :
         {std::pair{1'224'490U, 49}, {508'475U, 118}, {666'667U, 90}, {500'000U, 120}}) {
        const std::string track =
            Bytes("\x00") + test::TempoEvent(microseconds) + Bytes("\x00\x90\x3C\x50\x60\x80\x3C\x00") + kEndOfTrack;
        EXPECT_EQ(ReadAndWrite(SmfHeader(1, 1, 96) + SmfTrack(track)), "") << microseconds;
        int tempo = 0;
        for (const auto& [key, object] : song->GetGlobalList()) {
            if (const auto* view = dynamic_cast<const ITempoView*>(object.get())) tempo = view->GetTempo();
        }
        EXPECT_EQ(tempo, beats) << microseconds;
    }
}

// An organ's left hand on the organ's channel plays the organ, at its volume;
// a part whose file sets no volume plays at the 100 a channel starts with.
TEST_F(MidiSoundTest, ATrackWithNoProgramOrVolumeOfItsOwnTakesItsChannels)
{
    const std::string organ =
        Bytes("\x00\xFF\x03\x05Organ\x00\xC0\x13\x00\xB0\x07\x50\x00\x90\x48\x50\x83\x60\x80\x48\x00") + kEndOfTrack;
    const std::string hand = Bytes("\x00\xFF\x03\x09Left hand\x81\x70\x90\x30\x50\x81\x70\x80\x30\x00") + kEndOfTrack;
    const std::string other = Bytes("\x00\xFF\x03\x05"
                                    "Flute\x00\xC1\x49\x00\x91\x48\x50\x83\x60\x81\x48\x00") +
                              kEndOfTrack;
    EXPECT_EQ(ReadAndWrite(SmfHeader(1, 3, 480) + SmfTrack(organ) + SmfTrack(hand) + SmfTrack(other)), "");
    const Track* leftHand = TrackNamed("Left hand");
    const Track* flute = TrackNamed("Flute");
    ASSERT_TRUE(leftHand != nullptr && flute != nullptr);
    EXPECT_EQ(leftHand->GetPatch(), 0x13);
    EXPECT_EQ(leftHand->GetVelocity(), 0x50);
    EXPECT_EQ(flute->GetVelocity(), 100);
    // Nothing of the left hand's turns the organ into a piano.
    EXPECT_EQ(written.find(Bytes("\xC0\x00")), std::string::npos);
}

// The key of a track of signs with no notes holds for the tracks after it,
// and for those before it.
TEST_F(MidiSoundTest, AKeySignatureInATrackWithNoNotesKeysTheMusic)
{
    const std::string tempo = Bytes("\x00") + test::TempoEvent(500'000) + kEndOfTrack;
    const std::string setup =
        Bytes("\x00\xFF\x03\x05Setup\x00\xFF\x58\x04\x04\x02\x18\x08\x00\xFF\x59\x02\x02\x00") + kEndOfTrack;
    std::string scale;
    for (const int key : {62, 64, 66, 67, 69, 71, 73, 74}) {
        scale += std::string{'\0', '\x90', static_cast<char>(key), 0x50, '\x60', '\x80', static_cast<char>(key), 0};
    }
    const std::string music = SmfTrack(scale + kEndOfTrack);
    for (const bool setupFirst : {true, false}) {
        const std::string chunks = setupFirst ? SmfTrack(setup) + music : music + SmfTrack(setup);
        EXPECT_EQ(ReadAndWrite(SmfHeader(1, 3, 96) + SmfTrack(tempo) + chunks), "") << setupFirst;
        // D major, with no sharp written in.
        for (const Note* note : Notes()) {
            EXPECT_EQ(note->GetAccidental(), SharpOrFlat::None) << note->GetPitch() << " " << setupFirst;
        }
        EXPECT_NE(written.find(Bytes("\xFF\x59\x02\x02\x00")), std::string::npos) << setupFirst;
    }
}

TEST_F(MidiSoundTest, MarkersAndCuePointsAreWrittenBackAsThemselves)
{
    const std::string track = Bytes("\x00\xFF\x06\x05Verse\x00\xFF\x07\x03"
                                    "Cue\x00\x90\x3C\x50\x60\x80\x3C\x00"
                                    "\x00\x90\x3E\x50\x60\x80\x3E\x00") +
                              kEndOfTrack;
    EXPECT_EQ(ReadAndWrite(SmfHeader(1, 1, 96) + SmfTrack(track)), "");
    EXPECT_NE(written.find(Bytes("\xFF\x06\x05Verse")), std::string::npos);
    EXPECT_NE(written.find(Bytes("\xFF\x07\x03"
                                 "Cue")),
              std::string::npos);
    EXPECT_EQ(written.find(Bytes("\xFF\x05")), std::string::npos);
}

} // namespace
} // namespace qs
