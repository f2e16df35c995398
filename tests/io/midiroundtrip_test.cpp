// A Standard MIDI File as another program writes it (5/4, one sharp, 256
// ticks a crotchet, chords with accidentals, note-ons of a chord in any
// order) read into a song, written by us and read back: the song sounds as
// the file did, and comes back with the same notes, accidentals and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "io/smfbytes.h"
#include "qscore/context/config.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/io/smfblok.h"
#include "qscore/io/tiob.h"
#include "qscore/markings/ikeysigview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "testsupport/filebytes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

constexpr int kDivision = 256;
constexpr int kBar = 5 * kDivision;

// One event of a track at its absolute time.
struct Timed {
    int time;
    std::string bytes;
};

std::string VariableLength(unsigned value)
{
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

// The events in time order (those of one time as given), with their deltas and the end of the track.
std::string TrackEvents(std::vector<Timed> events)
{
    std::ranges::stable_sort(events, {}, &Timed::time);
    std::string bytes;
    int last = 0;
    for (const auto& event : events) {
        bytes += VariableLength(static_cast<unsigned>(event.time - last)) + event.bytes;
        last = event.time;
    }
    return bytes + test::Bytes("\x00\xFF\x2F\x00");
}

std::string NoteOn(int key) { return {'\x90', static_cast<char>(key), '\x50'}; }
std::string NoteOff(int key) { return {'\x80', static_cast<char>(key), '\x40'}; }

// A chord: its keys' note-ons in the order given, their note-offs in the reverse order.
void AddChord(std::vector<Timed>& events, int time, int length, const std::vector<int>& keys)
{
    for (const int key : keys) events.push_back({time, NoteOn(key)});
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) events.push_back({time + length, NoteOff(*key)});
}

int BarStart(int bar) { return (bar - 1) * kBar; }

// The file: a conductor track (5/4, G major) and two staves; the second
// stave's fifth bar has chords that hold a note and its altered neighbour on
// one staff step, in one order and the other.
std::string MakeFile()
{
    const std::string conductor = TrackEvents({{0, test::Bytes("\xFF\x03\x05Waltz")},
                                               {0, test::Bytes("\xFF\x58\x04\x05\x02\x18\x08")},
                                               {0, test::Bytes("\xFF\x59\x02\x01\x00")},
                                               {0, test::Bytes("\xFF\x51\x03\x07\xA1\x20")}});
    std::vector<Timed> upper{{0, test::Bytes("\xFF\x03\x05Upper")}};
    const int melody[] = {67, 66, 65, 66, 67, 69, 70, 71, 72, 73};
    for (int i = 0; i < 10; ++i) AddChord(upper, BarStart(5) + i * kDivision / 2, kDivision / 2, {melody[i]});
    AddChord(upper, BarStart(1), kDivision, {62, 66});

    std::vector<Timed> lower{{0, test::Bytes("\xFF\x03\x05Lower")}};
    AddChord(lower, BarStart(4), kBar, {43, 50});
    // Bar 5: F sharp then F natural on one step, the natural played first.
    AddChord(lower, BarStart(5), kDivision, {54, 53, 50});
    // F natural again, then F sharp after it in the bar, and C sharp beside C natural.
    AddChord(lower, BarStart(5) + kDivision, kDivision, {53, 48});
    AddChord(lower, BarStart(5) + 2 * kDivision, kDivision, {54, 49, 48});
    // Played a little late, as a player would: the ticks need rounding.
    AddChord(lower, BarStart(5) + 3 * kDivision + 3, kDivision - 3, {41, 42, 57});
    AddChord(lower, BarStart(5) + 4 * kDivision, kDivision, {47, 43});
    AddChord(lower, BarStart(6), kBar, {43, 50, 54});

    return test::SmfHeader(1, 3, kDivision) + test::SmfTrack(conductor) + test::SmfTrack(TrackEvents(upper)) +
           test::SmfTrack(TrackEvents(lower));
}

// A note as the score shows it: its stave, tick, length, staff step and accidental.
using ShownNote = std::tuple<int, Tick, Tick, NotePitch, SharpOrFlat>;

class MidiRoundTripTest : public ::testing::Test {
protected:
    std::shared_ptr<ISong> Read(const std::filesystem::path& path)
    {
        MidiFileReader reader(&env.context, "Quillstave Vododava");
        auto result = reader.LoadFile(
            path,
            [this] {
                return MakeSong(&env.notifier, UndoManagerOf(env.context), *env.config,
                                env.context.EditSettings().GetCrotchetDuration());
            },
            0, 0, false, nullptr);
        EXPECT_TRUE(result.ok) << reader.GetFailure();
        // The program takes what the file says beside the music with the song, as the window does.
        if (result.ok) CurrentSongOf(env.context).TakeSong(result.song, result.definitions);
        return result.song;
    }

    bool Write(const std::shared_ptr<ISong>& song, const std::filesystem::path& path)
    {
        MidiFileWriter writer(&env.context, "Quillstave Vododava");
        return writer.SaveFile(song.get(), path, 0, 77, true, nullptr);
    }

    static int StaveIndex(const ISong& song, const Stave* stave)
    {
        const auto& staves = song.GetStaves();
        const auto found = std::ranges::find_if(staves, [stave](const auto& s) { return s.get() == stave; });
        return static_cast<int>(found - staves.begin());
    }

    // Every note, ordered so that two songs can be compared whatever order equal keys were filed in.
    static std::vector<ShownNote> Notes(const ISong& song)
    {
        std::vector<ShownNote> notes;
        for (const auto& [key, object] : song.GetNoteList()) {
            const auto* view = dynamic_cast<const IMusicObjectView*>(object.get());
            if (const auto* note = view ? AsNote(*view) : nullptr) {
                notes.emplace_back(StaveIndex(song, note->GetStave().get()), note->GetTick(), note->GetDuration(),
                                   note->GetPitch(), note->GetAccidental());
            }
        }
        std::ranges::sort(notes);
        return notes;
    }

    static std::vector<std::tuple<int, Tick, KeySigType, int>> Keys(const ISong& song)
    {
        std::vector<std::tuple<int, Tick, KeySigType, int>> keys;
        for (const auto& [key, object] : song.GetKeySigList()) {
            const auto* sign = dynamic_cast<const IMusicObjectView*>(object.get());
            if (const auto* keySig = dynamic_cast<const IKeySigView*>(object.get()); sign && keySig) {
                const KeySigDetails details = keySig->GetKeySig();
                keys.emplace_back(StaveIndex(song, sign->GetStave().get()), sign->GetTick(), details.type,
                                  details.mode);
            }
        }
        std::ranges::sort(keys);
        return keys;
    }

    // Each note-on of the file as (time in ticks of the given division scaled to 240, track, key).
    static std::multiset<std::tuple<long long, int, int>> NoteOns(const std::filesystem::path& path)
    {
        std::multiset<std::tuple<long long, int, int>> ons;
        smfblok file;
        EXPECT_EQ(file.OpenForReading(path), 1);
        for (int n = 0; n < file.ChunkCount(); ++n) {
            tiob block;
            EXPECT_EQ(block.OpenForReading(file, n), 1);
            long long time = 0;
            while (!block.IsEnded()) {
                const SmfEvent event = block.GetEvent();
                time += event.delta;
                if (event.kind == SmfEvent::Channel && (event.status & 0xF0) == 0x90 && event.data.size() == 2 &&
                    event.data[1] != 0) {
                    const double tick = static_cast<double>(time) * 240.0 / file.division;
                    ons.emplace(static_cast<long long>(std::lround(tick)), n, event.data[0]);
                }
            }
        }
        return ons;
    }

    test::TestContext env;
    test::TempFolder folder;
};

TEST_F(MidiRoundTripTest, AFileWrittenByUsAndReadBackKeepsItsNotesAccidentalsTicksAndKeys)
{
    test::WriteFileBytes(folder / "theirs.mid", MakeFile());
    const auto first = Read(folder / "theirs.mid");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->GetStaves().size(), 2U);

    // The song read sounds as the file does: written out, every key comes at its tick.
    ASSERT_TRUE(Write(first, folder / "ours.mid"));
    EXPECT_EQ(NoteOns(folder / "ours.mid"), NoteOns(folder / "theirs.mid"));

    const auto second = Read(folder / "ours.mid");
    ASSERT_TRUE(second);
    EXPECT_EQ(Notes(*second), Notes(*first));
    EXPECT_EQ(Keys(*second), Keys(*first));
    EXPECT_EQ(Keys(*first).size(), 2U);
}

} // namespace
} // namespace qs
