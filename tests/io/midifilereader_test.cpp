// Reading Standard MIDI Files written out by hand as bytes: formats 0 and 1,
// running status, accidentals through the bar, names and signatures, and
// damaged files, which give a clear report and lose nothing that was sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "io/smfbytes.h"
#include "qscore/base/listkey.h"
#include "qscore/context/config.h"
#include "qscore/context/filter.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/layout/clefspacing.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/timesigspacing.h"
#include "qscore/markings/ikeysigview.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/itempoview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inotebuilder.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/notepitchlimits.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "testsupport/filebytes.h"
#include "testsupport/kitnotes.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkit.h"
#include "testsupport/tempfolder.h"

namespace qs {
namespace {

using test::Bytes;
using test::Delta;
using test::SmfHeader;
using test::SmfTrack;

// Four notes of one key on a channel, a crotchet (96 ticks) each, no running status.
std::string FourNotes(int channel, int key)
{
    std::string events;
    for (int i = 0; i < 4; ++i) {
        events += {'\0', static_cast<char>(0x90 | channel), static_cast<char>(key), 0x40};
        events += {'\x60', static_cast<char>(0x80 | channel), static_cast<char>(key), 0x40};
    }
    return events;
}

const std::string kEnd = Bytes("\x00\xFF\x2F\x00");

class MidiFileReaderTest : public ::testing::Test, public test::SongKit {
protected:
    MidiFileReader::LoadResult Load(const std::string& bytes, Tick tick = 0, const Filter* filter = nullptr)
    {
        test::WriteFileBytes(folder / "in.mid", bytes);
        MidiFileReader reader(&context, "Quillstave Vododava");
        auto result = reader.LoadFile(
            folder / "in.mid", [this] { return NewSong(); }, 0, tick, false, filter);
        song = std::dynamic_pointer_cast<Song>(result.song);
        failure = reader.GetFailure();
        damage = reader.GetDamage();
        // The texts a file names are the context's once its song is taken.
        if (result.ok) CurrentSongOf(context).TakeSong(result.song, result.definitions);
        return result;
    }

    // A new song as the program makes one for a read.
    std::shared_ptr<ISong> NewSong() { return MakeSong(context.EditSettings().GetCrotchetDuration()); }

    // The list's objects of the kind, in list order.
    static std::vector<std::shared_ptr<const IMusicObjectView>> All(const ObjectList& list, ObjectType kind)
    {
        std::vector<std::shared_ptr<const IMusicObjectView>> found;
        for (const auto& [key, object] : list) {
            auto view = std::dynamic_pointer_cast<const IMusicObjectView>(object);
            if (view && view->GetObjectType() == kind) found.push_back(std::move(view));
        }
        return found;
    }
    // A sign as what the layout and the page read of its kind.
    template <typename View>
    static const View& As(const std::shared_ptr<const IMusicObjectView>& sign)
    {
        return dynamic_cast<const View&>(*sign);
    }

    std::vector<const INoteView*> Notes() const
    {
        std::vector<const INoteView*> notes;
        for (const auto& object : All(song->GetNoteList(), ObjectType::Note)) notes.push_back(AsNote(*object));
        return notes;
    }

    // Whether an error report holds the text.
    bool Reported(const std::string& part) const
    {
        const auto records = log.Records();
        return std::ranges::any_of(records, [&](const auto& r) {
            return r.severity == logger::error && r.message.find(part) != std::string::npos;
        });
    }

    test::TempFolder folder;
    test::LogCapture log;
    std::string failure;
    std::vector<std::string> damage;
};

TEST_F(MidiFileReaderTest, FormatZeroKeepsTheChannelsInUseAsNamedTracks)
{
    const auto [loaded, counts, ok] = Load(SmfHeader(0, 1, 96) + SmfTrack(FourNotes(0, 60) + FourNotes(9, 38) + kEnd));
    ASSERT_TRUE(ok);
    ASSERT_EQ(song->GetTracks().size(), 2U);
    EXPECT_EQ(song->GetTracks()[0]->GetName(), "Track 0C0");
    EXPECT_EQ(song->GetTracks()[1]->GetName(), "Track 0C9");
    EXPECT_EQ(song->GetTracks()[1]->GetChannel(), 9);
    EXPECT_EQ(song->GetTracks()[1]->GetColour(), 9);
    ASSERT_EQ(song->GetStaves().size(), 2U);
    EXPECT_EQ(ViewOf(*song->GetStaves()[1]).GetName(), "Stave 0C9");
    EXPECT_EQ(ViewOf(*song->GetStaves()[1]).GetNumber(), 1);
    // The report counts what the song keeps, not the sixteen channel tracks made.
    EXPECT_EQ(counts.at("Track"), 2U);
    EXPECT_EQ(counts.at("Stave"), 2U);
    EXPECT_EQ(counts.at("Note"), 8U);
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 8U);
    EXPECT_EQ(notes[0]->GetTick(), 0);
    EXPECT_EQ(notes[0]->GetDuration(), 240);
    EXPECT_EQ(notes[1]->GetTick(), 240) << "division 96 at 240 ticks a crotchet";
    EXPECT_EQ(notes[4]->GetTrack(), song->GetTracks()[1]);
}

TEST_F(MidiFileReaderTest, FormatOneTakesTheConductorTrackSignaturesForEveryStave)
{
    const std::string conductor = Bytes("\x00\xFF\x51\x03\x07\xA1\x20"     // tempo 120
                                        "\x00\xFF\x58\x04\x03\x02\x18\x08" // 3/4
                                        "\x00\xFF\x59\x02\xFE\x00"         // two flats
                                        "\x00\xFF\x03\x11Night Song ; Anon") +
                                  kEnd;
    // Division 480: file time 481 lands on tick 240.5, rounded away from zero.
    const std::string piano = Bytes("\x00\xFF\x03\x05Piano"
                                    "\x83\x61\x90\x3C\x40\x81\x00\x3C\x00"
                                    "\x00\x3E\x40\x81\x00\x3E\x00\x00\x40\x40\x81\x00\x40\x00"
                                    "\x00\x41\x40\x81\x00\x41\x00") +
                              kEnd;
    const auto [loaded, counts, ok] = Load(SmfHeader(1, 2, 480) + SmfTrack(conductor) + SmfTrack(piano));
    ASSERT_TRUE(ok);
    EXPECT_EQ(context.SongTexts().GetSongTitle(), "Night Song");
    EXPECT_EQ(context.SongTexts().GetComposer(), "Anon");
    ASSERT_EQ(song->GetTracks().size(), 1U) << "the empty conductor track is tidied away";
    EXPECT_EQ(song->GetTracks()[0]->GetName(), "Piano");
    ASSERT_EQ(song->GetStaves().size(), 1U);
    const auto stave = song->GetStaves()[0];
    EXPECT_EQ(ViewOf(*stave).GetName(), "Piano");

    const auto tempi = All(song->GetGlobalList(), ObjectType::Tempo);
    ASSERT_EQ(tempi.size(), 1U);
    EXPECT_EQ(As<ITempoView>(tempi[0]).GetTempo(), 120);
    const auto times = All(song->GetGlobalList(), ObjectType::TimeSig);
    ASSERT_EQ(times.size(), 1U);
    EXPECT_EQ(As<TimeSigSpacing>(times[0]).GetNumerator(), 3);
    EXPECT_EQ(As<TimeSigSpacing>(times[0]).GetDenominator(), 4);
    const auto keys = All(song->GetKeySigList(), ObjectType::KeySig);
    ASSERT_EQ(keys.size(), 1U) << "the stave's own C major at tick 0 is replaced";
    EXPECT_EQ(keys[0]->GetStave(), stave);
    EXPECT_EQ(As<IKeySigView>(keys[0]).GetKeySig().type, KeySigType::BFlatMajor);

    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 4U);
    EXPECT_EQ(notes[0]->GetTick(), 241);
    EXPECT_EQ(notes[0]->GetDuration(), 64);
}

// Each note is spelled in the key in force at its tick: one of its own track
// filed after notes were read, and one the conductor track set for a later
// bar before the track was read. One C sharp a bar, so no accidental carries.
TEST_F(MidiFileReaderTest, EachNoteIsSpelledInTheKeyInForceAtItsTick)
{
    config->SetBool("MidiFile.DeleteEmptyTracks", false);
    const std::string conductor = Bytes("\x86\x00\xFF\x59\x02\x02\x00") + kEnd; // D major from bar 3
    const std::string piano = Bytes("\x00\x90\x3D\x40\x60\x80\x3D\x40"          // bar 1
                                    "\x82\x20\xFF\x59\x02\xFF\x00"              // F major from bar 2
                                    "\x00\x90\x3D\x40\x60\x80\x3D\x40"          // bar 2
                                    "\x82\x20\x90\x3D\x40\x60\x80\x3D\x40") +   // bar 3
                              kEnd;
    ASSERT_TRUE(Load(SmfHeader(1, 2, 96) + SmfTrack(conductor) + SmfTrack(piano)).ok);
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 3U);
    const std::pair<NotePitch, SharpOrFlat> expected[] = {
        MidiPitchToNotePitch({KeySigType::CMajor, 0}, 61),
        MidiPitchToNotePitch({KeySigType::FMajor, 0}, 61),
        MidiPitchToNotePitch({KeySigType::DMajor, 0}, 61),
    };
    ASSERT_NE(expected[0].second, expected[1].second) << "the keys spell the note apart";
    ASSERT_NE(expected[0].second, expected[2].second);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i]->GetPitch(), expected[i].first) << "note " << i;
        EXPECT_EQ(notes[i]->GetAccidental(), expected[i].second) << "note " << i;
    }
}

// By average pitch, every stave whose notes lie below middle C on average
// gets a bass clef; the conductor track's stave, which holds none, stops nothing.
TEST_F(MidiFileReaderTest, StavesOfLowPartsTakeABassClefWhenTheSettingAsks)
{
    context.Services().GetConfig()->SetBool("MidiFile.ChangeClefIfMoreLowNotesThanHigh", true);
    const std::string conductor = Bytes("\x00\xFF\x51\x03\x07\xA1\x20"     // tempo 120
                                        "\x00\xFF\x58\x04\x03\x02\x18\x08" // 3/4
                                        "\x00\xFF\x59\x02\x00\x00") +      // C major
                                  kEnd;
    ASSERT_TRUE(Load(SmfHeader(1, 4, 96) + SmfTrack(conductor) + SmfTrack(FourNotes(0, 40) + kEnd) +
                     SmfTrack(FourNotes(1, 72) + kEnd) + SmfTrack(FourNotes(2, 59) + kEnd))
                    .ok);
    const auto allClefs = All(song->GetKeySigList(), ObjectType::Clef);
    const auto notes = Notes();
    std::vector<ClefType> clefs; // of the staves with notes, in order
    for (const auto& stave : song->GetStaves()) {
        const auto onStave =
            std::ranges::find_if(allClefs, [&](const auto& clef) { return clef->GetStave() == stave; });
        const bool played = std::ranges::any_of(notes, [&](const auto& note) { return note->GetStave() == stave; });
        if (played && onStave != allClefs.end()) clefs.push_back(As<ClefSpacing>(*onStave).GetClefType());
    }
    EXPECT_EQ(clefs, (std::vector<ClefType>{ClefType::Bass, ClefType::Treble, ClefType::Bass}));
}

// With nothing stored, the stave of a format-0 file's channel track named
// like a bass part takes a bass clef; a format-1 file's tracks are not read
// by name, so its "Bass Guitar" keeps the treble clef.
TEST_F(MidiFileReaderTest, OnlyAFormatZeroChannelTrackNamedLikeABassTakesABassClef)
{
    const std::string named = Bytes("\x00\xFF\x03\x0B"
                                    "Bass Guitar") +
                              FourNotes(0, 40) + kEnd;
    const std::pair<int, ClefType> cases[] = {{0, ClefType::Bass}, {1, ClefType::Treble}};
    for (const auto& [format, clef] : cases) {
        SCOPED_TRACE(format);
        ASSERT_TRUE(Load(SmfHeader(format, 1, 96) + SmfTrack(named)).ok) << failure;
        ASSERT_EQ(song->GetStaves().size(), 1U);
        const auto clefs = All(song->GetKeySigList(), ObjectType::Clef);
        ASSERT_EQ(clefs.size(), 1U);
        EXPECT_EQ(As<ClefSpacing>(clefs[0]).GetClefType(), clef);
        EXPECT_NE(song->GetTracks()[0]->GetName().find("Bass Guitar"), std::string::npos);
    }
}

TEST_F(MidiFileReaderTest, StavesAndTracksKeepTheOrderOfTheFile)
{
    config->SetBool("MidiFile.DeleteEmptyTracks", false);
    config->SetBool("MidiFile.DeleteEmptyStaves", false);
    const auto [loaded, counts, ok] = Load(SmfHeader(1, 3, 96) + SmfTrack(kEnd) + SmfTrack(FourNotes(0, 60) + kEnd) +
                                           SmfTrack(FourNotes(1, 40) + kEnd));
    ASSERT_TRUE(ok);
    std::vector<std::string> staves;
    for (const auto& stave : song->GetStaves()) {
        staves.push_back(ViewOf(*stave).GetName());
        EXPECT_EQ(ViewOf(*stave).GetNumber(), static_cast<int>(staves.size()) - 1);
    }
    EXPECT_EQ(staves, (std::vector<std::string>{"stave_0_0", "stave_1_0", "stave_2_0"}));
    ASSERT_EQ(song->GetTracks().size(), 3U);
    EXPECT_EQ(song->GetTracks()[2]->GetChannel(), 1);
    EXPECT_EQ(counts.at("Track"), 3U);
    EXPECT_EQ(counts.at("Stave"), 3U);
}

// A track of fewer than four objects and no note goes with its objects, and
// then a stave left with fewer than four and no note: the empty conductor's,
// and those of a track of three controllers, which leave their clef and key
// signature behind. A track of two notes is music, and stays with its stave.
TEST_F(MidiFileReaderTest, NearlyEmptyTracksAndTheirStavesGoWithEverythingOnThem)
{
    const std::string two = Bytes("\x00\x91\x30\x40\x60\x81\x30\x40\x00\x91\x32\x40\x60\x81\x32\x40");
    const std::string controllers = Bytes("\x00\xB2\x07\x64\x00\xB2\x0A\x40\x00\xB2\x5B\x20");
    ASSERT_TRUE(Load(SmfHeader(1, 4, 96) + SmfTrack(kEnd) + SmfTrack(FourNotes(0, 60) + kEnd) + SmfTrack(two + kEnd) +
                     SmfTrack(controllers + kEnd))
                    .ok);
    ASSERT_EQ(song->GetTracks().size(), 2U);
    ASSERT_EQ(song->GetStaves().size(), 2U);
    EXPECT_EQ(song->GetTracks()[0]->GetChannel(), 0);
    EXPECT_EQ(song->GetTracks()[1]->GetChannel(), 1);
    std::size_t onEach[2] = {};
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto view = std::dynamic_pointer_cast<const IMusicObjectView>(object);
        ASSERT_TRUE(view);
        ASSERT_EQ(view->GetObjectType(), ObjectType::Note) << "the controllers go with their track";
        const std::size_t i = view->GetTrack() == song->GetTracks()[0] ? 0 : 1;
        EXPECT_EQ(view->GetTrack(), song->GetTracks()[i]);
        EXPECT_EQ(view->GetStave(), song->GetStaves()[i]);
        ++onEach[i];
    }
    EXPECT_EQ(onEach[0], 4U);
    EXPECT_EQ(onEach[1], 2U);
    const auto clefs = All(song->GetKeySigList(), ObjectType::Clef);
    const auto keys = All(song->GetKeySigList(), ObjectType::KeySig);
    ASSERT_EQ(clefs.size(), 2U);
    ASSERT_EQ(keys.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(clefs[i]->GetStave(), song->GetStaves()[i]);
        EXPECT_EQ(keys[i]->GetStave(), song->GetStaves()[i]);
    }
}

// However few its notes, a part is kept with its track and stave: a file of
// one crotchet, of three notes, and two crash hits in a format-0 file.
TEST_F(MidiFileReaderTest, APartOfOneToThreeNotesIsKept)
{
    const std::string crotchet = Bytes("\x00\x90\x3C\x40\x60\x80\x3C\x40");
    const std::string crash = Bytes("\x00\x99\x31\x40\x60\x89\x31\x40");
    struct Case {
        const char* what;
        std::string file;
        std::size_t notes;
        int channel;
    };
    const Case cases[] = {
        {"one crotchet", SmfHeader(1, 1, 96) + SmfTrack(crotchet + kEnd), 1, 0},
        {"three notes after an empty conductor track",
         SmfHeader(1, 2, 96) + SmfTrack(kEnd) + SmfTrack(crotchet + crotchet + crotchet + kEnd), 3, 0},
        {"two crash hits", SmfHeader(0, 1, 96) + SmfTrack(crash + crash + kEnd), 2, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load(c.file).ok) << failure;
        ASSERT_EQ(song->GetTracks().size(), 1U);
        ASSERT_EQ(song->GetStaves().size(), 1U);
        EXPECT_EQ(song->GetTracks()[0]->GetChannel(), c.channel);
        EXPECT_EQ(ViewOf(*song->GetStaves()[0]).GetNumber(), 0);
        const auto notes = Notes();
        ASSERT_EQ(notes.size(), c.notes);
        for (const auto* note : notes) {
            EXPECT_EQ(note->GetTrack(), song->GetTracks()[0]);
            EXPECT_EQ(note->GetStave(), song->GetStaves()[0]);
        }
    }
}

// The number a clashing name takes is the first that no track before it has
// in any case, its own earlier numbers and names that only look numbered
// among them.
TEST_F(MidiFileReaderTest, ClashingTrackNamesTakeTheFirstFreeNumber)
{
    struct Case {
        std::vector<std::string> file;
        std::vector<std::string> imported;
    };
    const Case cases[] = {
        {{"Piano", "Piano", "piano", "PIANO"}, {"Piano", "Piano 2", "piano 3", "PIANO 4"}},
        {{"Piano 2", "Piano", "Piano", "Piano"}, {"Piano 2", "Piano", "Piano 3", "Piano 4"}},
        {{"Piano", "Piano", "piano 2", "Strings"}, {"Piano", "Piano 2", "piano 2 2", "Strings"}},
        {{"Bass", "Bass 3", "bass", "Bass", "BASS 3"}, {"Bass", "Bass 3", "bass 2", "Bass 4", "BASS 3 2"}},
    };
    for (const Case& c : cases) {
        std::string file = SmfHeader(1, static_cast<int>(c.file.size()), 96);
        for (std::size_t i = 0; i < c.file.size(); ++i) {
            const std::string& name = c.file[i];
            file += SmfTrack(Bytes("\x00\xFF\x03") + static_cast<char>(name.size()) + name +
                             FourNotes(static_cast<int>(i), 60) + kEnd);
        }
        ASSERT_TRUE(Load(file).ok) << c.file.front();
        std::vector<std::string> tracks;
        std::vector<std::string> staves;
        for (const auto& track : song->GetTracks()) tracks.push_back(track->GetName());
        for (const auto& stave : song->GetStaves()) staves.push_back(ViewOf(*stave).GetName());
        EXPECT_EQ(tracks, c.imported);
        EXPECT_EQ(staves, c.imported);
    }
}

TEST_F(MidiFileReaderTest, TracksOfOneNameGetNamesOfTheirOwnAndStayApartInASongFile)
{
    const std::string piano = Bytes("\x00\xFF\x03\x05Piano");
    const auto [loaded, counts, ok] = Load(SmfHeader(1, 2, 96) + SmfTrack(piano + FourNotes(0, 60) + kEnd) +
                                           SmfTrack(piano + FourNotes(1, 64) + kEnd));
    ASSERT_TRUE(ok);
    ASSERT_EQ(song->GetTracks().size(), 2U);
    EXPECT_EQ(song->GetTracks()[0]->GetName(), "Piano");
    EXPECT_EQ(song->GetTracks()[1]->GetName(), "Piano 2");
    ASSERT_EQ(song->GetStaves().size(), 2U);
    EXPECT_EQ(ViewOf(*song->GetStaves()[0]).GetName(), "Piano");
    EXPECT_EQ(ViewOf(*song->GetStaves()[1]).GetName(), "Piano 2");

    // The song reader finds tracks and staves by name: both come back whole.
    const auto image = io::QS2FileWriter(&context, "test").SaveImage(song.get(), 0, 77, true, nullptr);
    ASSERT_TRUE(image);
    io::QS2FileReader reader(&context, "test");
    const auto [reread, rereadCounts, rereadOk] = reader.LoadImage(
        *image, [this] { return NewSong(); }, 0, 0, false, nullptr);
    ASSERT_TRUE(rereadOk) << reader.GetDamage();
    song = std::dynamic_pointer_cast<Song>(reread);
    ASSERT_TRUE(song);
    ASSERT_EQ(song->GetTracks().size(), 2U);
    ASSERT_EQ(song->GetStaves().size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto notes = Notes();
        EXPECT_EQ(
            std::ranges::count_if(notes, [&](const auto& note) { return note->GetTrack() == song->GetTracks()[i]; }), 4)
            << i;
        EXPECT_EQ(
            std::ranges::count_if(notes, [&](const auto& note) { return note->GetStave() == song->GetStaves()[i]; }), 4)
            << i;
    }
}

// Markers and cue points lose control bytes and blanks at their ends as names
// do; a lyric keeps its text up to its first zero byte, blanks and all.
TEST_F(MidiFileReaderTest, MarkerAndCuePointTextsAreTrimmedOfControlsAndBlanks)
{
    const std::string events = Bytes("\x00\xFF\x05\x06 la \x00x"
                                     "\x00\xFF\x06\x0A\t Coda\x01 \r\n"
                                     "\x00\xFF\x07\x08 Fi\x00ne\xE9 ");
    const auto [loaded, counts, ok] = Load(SmfHeader(1, 1, 96) + SmfTrack(events + FourNotes(0, 60) + kEnd));
    ASSERT_TRUE(ok);
    std::vector<std::string> texts;
    for (const auto& [key, entry] : song->GetNoteList()) {
        const auto* view = dynamic_cast<const IPartOwner*>(entry.get());
        if (const auto* lyric = view != nullptr ? AsLyric(*view) : nullptr) texts.push_back(lyric->GetText());
    }
    std::ranges::sort(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{" la ", "Coda", "Fine\u00e9"}));
}

TEST_F(MidiFileReaderTest, AccidentalsHoldToTheEndOfTheBar)
{
    // F sharp, F, F sharp in bar 1; F sharp in bar 2, by running status.
    const std::string events = Bytes("\x00\x90\x42\x40\x60\x42\x00"
                                     "\x00\x41\x40\x60\x41\x00"
                                     "\x00\x42\x40\x60\x42\x00"
                                     "\x60\x42\x40\x60\x42\x00") +
                               kEnd;
    const auto [loaded, counts, ok] = Load(SmfHeader(0, 1, 96) + SmfTrack(events));
    ASSERT_TRUE(ok);
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 4U);
    const SharpOrFlat expected[] = {SharpOrFlat::Sharp, SharpOrFlat::Natural, SharpOrFlat::Sharp, SharpOrFlat::Sharp};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i]->GetPitch(), 38) << i;
        EXPECT_EQ(notes[i]->GetAccidental(), expected[i]) << i;
    }
}

TEST_F(MidiFileReaderTest, FilesThatCannotBeReadGiveAClearErrorAndNoSong)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* report;
    };
    const std::string track = SmfTrack(FourNotes(0, 60) + kEnd);
    std::string headerPastTheEnd = SmfHeader(1, 1, 96) + track;
    headerPastTheEnd[7] = 100;
    const Case cases[] = {
        {"not a MIDI file", "RIFF0000", "too short for a MIDI file header"},
        {"another kind of file", "RIFF" + SmfHeader(0, 1, 96).substr(4) + track, "does not start with a MIDI file"},
        {"text after the header id", "MThd not really", "header claims 544108404 bytes but the file holds 7"},
        {"header too short", SmfHeader(0, 1, 96).substr(0, 7) + '\x04' + SmfHeader(0, 1, 96).substr(8) + track,
         "header is 4 bytes long"},
        {"header past the end", headerPastTheEnd, "header claims 100 bytes but the file holds"},
        {"no track chunk", SmfHeader(0, 1, 96), "holds no track chunk"},
        {"wrong chunk id", SmfHeader(0, 1, 96) + "MTrx" + track.substr(4), "holds no track chunk"},
        {"division 0", SmfHeader(0, 1, 0) + track, "division is 0"},
        {"time code at 23 frames", SmfHeader(0, 1, 0xE928) + SmfTrack(kEnd), "time-code division"},
    };
    for (const Case& c : cases) {
        const auto [loaded, counts, ok] = Load(c.bytes);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_FALSE(loaded) << c.what;
        EXPECT_NE(failure.find(c.report), std::string::npos) << c.what << ": " << failure;
        EXPECT_TRUE(Reported((folder / "in.mid").string() + " ")) << c.what << ": the report names the file";
    }
}

TEST_F(MidiFileReaderTest, EveryLoadSetsThePitchLimitsThatRecordingKeepsToo)
{
    auto& config = *context.Services().GetConfig();
    config.SetInt("Limits.LowestPitch", 30);
    config.SetInt("Limits.HighestPitch", 40);
    const auto [loaded, counts, ok] =
        Load(SmfHeader(1, 1, 96) + SmfTrack(FourNotes(0, 60) + FourNotes(0, 72) + kEnd)); // pitches 35 and 47
    ASSERT_TRUE(ok);
    EXPECT_EQ(Notes().size(), 4U);

    // Even a file that cannot be opened sets them, and a note builder made
    // afterwards, as a recording makes one, keeps to them.
    config.SetInt("Limits.LowestPitch", 20);
    config.SetInt("Limits.HighestPitch", 50);
    MidiFileReader reader(&context, "Quillstave Vododava");
    EXPECT_FALSE(reader
                     .LoadFile(
                         folder / "missing.mid", [this] { return NewSong(); }, 0, 0, false, nullptr)
                     .ok);
    EXPECT_EQ(NotePitchLimits::Lowest(), 20);
    EXPECT_EQ(NotePitchLimits::Highest(), 50);
    TrackVector tracks{song->GetTracks().front()};
    StaveVector staves{song->GetStaves().front()};
    const auto builder = test::MakeNoteBuilder(Services(), &context.EditSettings(), &tracks, &staves);
    ASSERT_TRUE(builder);
    unsigned made = 0;
    const INoteBuilder::NoteMessage low{0, 44, 19, 90, 0, 0, 0x90, 0, SharpOrFlat::None};
    EXPECT_EQ(std::get<1>(builder->AddNoteEvent(low, made, DoubleDotted::No, INoteBuilder::NoteEntryMode::Played,
                                                INoteBuilder::NoteSource::MidiFile)),
              INoteBuilder::Result::OutOfRange);
    NotePitchLimits::Set(1, 180);
}

TEST_F(MidiFileReaderTest, AFormatPastTwoIsReadAsFormatOneAndNoTracksGiveNoSong)
{
    const std::string track = SmfTrack(FourNotes(0, 60) + kEnd);
    const auto [formatOne, formatOneCounts, formatOneOk] = Load(SmfHeader(1, 1, 96) + track);
    ASSERT_TRUE(formatOneOk);
    const std::size_t tracksOfFormatOne = song->GetTracks().size();
    for (const int format : {3, 0x7F01}) {
        const auto [loaded, counts, ok] = Load(SmfHeader(format, 1, 96) + track);
        ASSERT_TRUE(ok) << format << ": " << failure;
        EXPECT_EQ(Notes().size(), 4U) << format;
        EXPECT_EQ(song->GetTracks().size(), tracksOfFormatOne) << format;
    }

    // The chunk after a header that announces none is not read, and a file
    // that gives no music says so rather than opening as an empty song: so
    // does one whose only track holds a tempo.
    const std::string tempo = SmfTrack(Bytes("\x00\xFF\x51\x03\x07\xA1\x20") + kEnd);
    for (const std::string& file : {SmfHeader(1, 0, 96) + track, SmfHeader(1, 1, 96) + tempo}) {
        const auto [empty, emptyCounts, emptyOk] = Load(file);
        EXPECT_FALSE(emptyOk);
        EXPECT_FALSE(empty);
        EXPECT_NE(failure.find("no music"), std::string::npos) << failure;
        EXPECT_TRUE(Reported("no music"));
        EXPECT_TRUE(damage.empty());
    }
}

TEST_F(MidiFileReaderTest, ChunksOfOtherKindsAreSkippedAndCutChunksAreNamedAsDamage)
{
    const std::string track = SmfTrack(FourNotes(0, 60) + kEnd);
    const auto [loaded, counts, ok] = Load(SmfHeader(1, 1, 96) + "XFIR" + std::string("\0\0\0\x02", 4) + "ab" + track);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Notes().size(), 4U);
    EXPECT_TRUE(damage.empty());

    std::string cut = SmfHeader(1, 1, 96) + track;
    cut[14 + 7] = static_cast<char>(cut[14 + 7] + 20);
    const auto [cutSong, cutCounts, cutOk] = Load(cut);
    ASSERT_TRUE(cutOk);
    EXPECT_EQ(Notes().size(), 4U);
    ASSERT_EQ(damage.size(), 1U);
    EXPECT_NE(damage[0].find("track chunk 0 claims"), std::string::npos) << damage[0];
}

TEST_F(MidiFileReaderTest, ATimeCodeDivisionIsReadAtTwoBeatsASecond)
{
    // 25 frames of 40 ticks: 1000 ticks a second, so 500 to the crotchet.
    std::string events = Bytes("\x83\x74\x90\x3C\x40\x83\x74\x3C\x00");
    events = events + events + events + events + kEnd;
    const auto [loaded, counts, ok] = Load(SmfHeader(0, 1, 0xE728) + SmfTrack(events));
    ASSERT_TRUE(ok);
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 4U);
    EXPECT_EQ(notes[0]->GetTick(), 240);
    EXPECT_EQ(notes[0]->GetDuration(), 240);
}

TEST_F(MidiFileReaderTest, UnusableSignaturesAndDamagedTracksAreReportedAndTheRestIsKept)
{
    // Each unusable signature has a tick of its own, where nothing else could replace it.
    const std::string conductor = Bytes("\x00\xFF\x58\x04\x02\x01\x18\x08" // 2/2
                                        "\x00\xFF\x51\x03\x00\x00\x00"     // tempo 0
                                        "\x00\xFF\x51\x02\x07\xA1"         // short tempo
                                        "\x60\xFF\x58\x04\x00\x02\x18\x08" // numerator 0
                                        "\x60\xFF\x58\x04\x04\x08\x18\x08" // 4/256
                                        "\x60\xFF\x58\x04\x04\x1F\x18\x08" // 4/2^31
                                        "\x00\xFF\x59\x01\x02") +          // short key
                                  kEnd;
    // Four sound notes, then a data byte with its top bit set.
    const std::string damaged = FourNotes(0, 60) + Bytes("\x00\x90\x3C\xC0\x60\x80\x3C\x40") + kEnd;
    // Three chunks announced, two present.
    const auto [loaded, counts, ok] = Load(SmfHeader(1, 3, 96) + SmfTrack(conductor) + SmfTrack(damaged));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(All(song->GetGlobalList(), ObjectType::Tempo).empty());
    const auto times = All(song->GetGlobalList(), ObjectType::TimeSig);
    ASSERT_EQ(times.size(), 1U);
    EXPECT_EQ(As<TimeSigSpacing>(times[0]).GetDenominator(), 2);
    EXPECT_EQ(Notes().size(), 4U);
    EXPECT_TRUE(Reported("tempo 0 event"));
    EXPECT_TRUE(Reported("the tempo event"));
    EXPECT_TRUE(Reported("the key signature event"));
    EXPECT_TRUE(Reported("track 1 is damaged"));
    EXPECT_TRUE(Reported("announces 3 tracks but holds 2"));
    EXPECT_EQ(damage.size(), 2U) << "the damaged track and the missing one; unusable signatures are no damage";
}

TEST_F(MidiFileReaderTest, FileTimeIsSummedWithoutOverflowAndEndsBeyondTheLastTick)
{
    // Deltas of the largest size, more than 2^31 file ticks in all: the track
    // ends there with a report instead of wrapping round to early ticks.
    std::string events = FourNotes(0, 60);
    for (int i = 0; i < 20; ++i) {
        events += Bytes("\xFF\xFF\xFF\x7F\xFF\x01\x00");
    }
    events += FourNotes(0, 62) + kEnd;
    const auto [loaded, counts, ok] = Load(SmfHeader(0, 1, 96) + SmfTrack(events));
    ASSERT_TRUE(ok);
    EXPECT_EQ(Notes().size(), 4U);
    EXPECT_TRUE(Reported("beyond the last tick"));
}

TEST_F(MidiFileReaderTest, ATempoOnEveryBeatIsKeptInOrderAndOneTickHoldsTheLastOfAKind)
{
    // A tempo on each of 300 beats, a 3/4 beside every third; at the last
    // beat a second tempo, which takes the place of the first.
    constexpr int kBeats = 300;
    std::string conductor;
    std::vector<int> expected;
    for (int beat = 0; beat < kBeats; ++beat) {
        const unsigned microseconds = 400000 + static_cast<unsigned>(beat) * 997;
        conductor += Delta(beat == 0 ? 0 : 96) + test::TempoEvent(microseconds);
        if (beat % 3 == 0) conductor += Bytes("\x00\xFF\x58\x04\x03\x02\x18\x08");
        expected.push_back(static_cast<int>((60'000'000U + microseconds / 2) / microseconds));
    }
    conductor += Delta(0) + test::TempoEvent(250000) + kEnd;
    expected.back() = 240;
    const auto [loaded, counts, ok] =
        Load(SmfHeader(1, 2, 96) + SmfTrack(conductor) + SmfTrack(FourNotes(0, 60) + kEnd));
    ASSERT_TRUE(ok);
    const auto tempos = All(song->GetGlobalList(), ObjectType::Tempo);
    ASSERT_EQ(tempos.size(), expected.size());
    for (std::size_t i = 0; i < tempos.size(); ++i) {
        EXPECT_EQ(As<ITempoView>(tempos[i]).GetTempo(), expected[i]) << "beat " << i;
        if (i > 0) {
            EXPECT_GT(tempos[i]->GetTick(), tempos[i - 1]->GetTick()) << "beat " << i;
        }
    }
    EXPECT_EQ(All(song->GetGlobalList(), ObjectType::TimeSig).size(), static_cast<std::size_t>(kBeats / 3));
}

TEST_F(MidiFileReaderTest, EventsUpToTheLastKeyedTickAreFiledInOrderAndLaterOnesReported)
{
    // One file tick to a song tick: a tempo at the last tick a list key holds
    // stays behind the earlier one; one tick later would wrap round before
    // the song's start, so the track ends there with a report.
    // Read at 240 ticks a crotchet, as the song is.
    const int division = 240;
    const std::string events = FourNotes(0, 60) + Delta(0) + test::TempoEvent(500000) +
                               Delta(static_cast<unsigned>(kLastKeyedTick - 4 * 96)) + test::TempoEvent(400000) +
                               Delta(1) + test::TempoEvent(300000) + kEnd;
    const auto [loaded, counts, ok] = Load(SmfHeader(0, 1, division) + SmfTrack(events));
    ASSERT_TRUE(ok);
    const auto tempos = All(song->GetGlobalList(), ObjectType::Tempo);
    ASSERT_EQ(tempos.size(), 2U);
    EXPECT_EQ(tempos.back()->GetTick(), kLastKeyedTick);
    EXPECT_EQ(As<ITempoView>(tempos.back()).GetTempo(), 150);
    EXPECT_TRUE(Reported("beyond the last tick"));
}

// A note that nothing ends lasts to the last tick of its own track: one
// still sounding there, one that only All Notes Off ends (a controller like
// any other, which is kept), one in a track that ends before the others, and
// one in a track cut short by damage or by the last tick a song can hold.
TEST_F(MidiFileReaderTest, NotesThatNeverEndLastToTheEndOfTheirTrack)
{
    const std::string noteOn = Bytes("\x00\x90\x3C\x40");
    const std::string volume = Bytes("\x60\xB0\x0A\x40");
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> notes; // track, tick and length of each
        std::size_t events;
    };
    const Case cases[] = {
        {"still sounding at the end",
         SmfHeader(1, 1, 96) + SmfTrack(noteOn + Bytes("\x81\x40\xFF\x2F\x00")),
         {"0 0+480"},
         0},
        {"ended by All Notes Off",
         SmfHeader(0, 1, 96) + SmfTrack(noteOn + Bytes("\x00\x40\x40\x60\xB0\x7B\x00") + kEnd),
         {"0 0+240", "0 0+240"},
         1},
        {"in a track that ends before the next",
         SmfHeader(1, 2, 96) + SmfTrack(noteOn + Bytes("\x60\xFF\x2F\x00")) + SmfTrack(FourNotes(1, 48) + kEnd),
         {"0 0+240", "1 0+240", "1 240+240", "1 480+240", "1 720+240"},
         0},
        {"in a track cut short by damage",
         SmfHeader(1, 1, 96) + SmfTrack(noteOn + volume + Bytes("\x60\x90\x3E\xC0") + kEnd),
         {"0 0+240"},
         1},
        {"in a track that runs past the last tick",
         SmfHeader(1, 1, 96) + SmfTrack(noteOn + volume + Bytes("\xFF\xFF\xFF\x7F\xFF\x01\x00") + kEnd),
         {"0 0+240"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load(c.file).ok) << failure;
        std::vector<std::string> notes;
        for (const auto* note : Notes()) {
            const auto track = std::ranges::find(song->GetTracks(), note->GetTrack()) - song->GetTracks().begin();
            notes.push_back(fmt::format("{} {}+{}", track, note->GetTick(), note->GetDuration()));
        }
        std::ranges::sort(notes);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(All(song->GetNoteList(), ObjectType::Event).size(), c.events);
    }
}

// Notes that start as their track ends have no time to sound: a file of
// nothing else is refused, and the reason counts them.
TEST_F(MidiFileReaderTest, AFileWhoseNotesNeverSoundSaysHowManyWhenRefused)
{
    const std::string noteOn = Bytes("\x00\x90\x3C\x40");
    const std::pair<std::string, const char*> cases[] = {
        {noteOn + kEnd, "no notes (1 note never ended, starting where its track ends)"},
        {noteOn + Bytes("\x00\x40\x40") + kEnd, "no notes (2 notes never ended, starting where their track ends)"},
    };
    for (const auto& [events, reason] : cases) {
        EXPECT_FALSE(Load(SmfHeader(1, 1, 96) + SmfTrack(events)).ok);
        EXPECT_NE(failure.find(reason), std::string::npos) << failure;
    }
}

TEST_F(MidiFileReaderTest, TheStartTickPlacesTheFilesTimeZero)
{
    const auto [loaded, counts, ok] = Load(SmfHeader(0, 1, 96) + SmfTrack(FourNotes(0, 60) + kEnd), 960);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Notes().front()->GetTick(), 960);
}

} // namespace
} // namespace qs
