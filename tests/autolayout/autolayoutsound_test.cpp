// Auto Layout changes how music is written, never what it sounds: music
// played near bar lines, with sharps and flats, read from a file as other
// programs write it and laid out with Auto Layout's defaults, is written to
// a MIDI file with every note on the key it had before the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/objects/note.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "testsupport/filebytes.h"
#include "testsupport/kitnotes.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/pagereading.h"
#include "testsupport/playedmidifile.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

class AutoLayoutSound : public ::testing::Test {
protected:
    AutoLayoutSound() { env.context.ReadSettings(); }

    // What the file sounds once read and written again, and once laid out
    // too; empty when a step fails.
    std::pair<std::multiset<std::pair<std::int64_t, int>>, std::multiset<std::pair<std::int64_t, int>>>
    BeforeAndAfter(const std::string& bytes)
    {
        const int crotchet = env.config->GetInt("Limits.CrotchetDuration", 240);
        test::WriteFileBytes(folder / "played.mid", bytes);
        auto song = run.Import(folder / "played.mid");
        EXPECT_TRUE(song.has_value()) << song.error();
        if (!song) return {};
        // The song is the program's before it is written, as a song opened is.
        CurrentSongOf(env.context).SetSong(*song);
        EXPECT_TRUE(run.Export(**song, folder / "before.mid").has_value());
        EXPECT_TRUE(run.LayOutEveryNote(*song, dlg::AutoLayoutArgs{}).has_value());
        EXPECT_TRUE(run.Export(**song, folder / "after.mid").has_value());
        return {test::SoundingNoteOns(folder / "before.mid", crotchet),
                test::SoundingNoteOns(folder / "after.mid", crotchet)};
    }

    test::TestContext env;
    test::TempFolder folder;
    test::MidiLayoutRun run{env.context, env.notifier, *env.config};
};

// The notes lie on a few staff steps, so that a note moved over a bar line
// often takes or leaves behind an accidental of its step.
TEST_F(AutoLayoutSound, EveryNoteKeepsItsKey)
{
    constexpr unsigned kFiles = 100;
    std::size_t notes = 0;
    std::size_t broken = 0;
    for (unsigned seed = 1; seed <= kFiles && broken < 5; ++seed) {
        const test::PlayedMidiShape shape{.lowestKey = 58, .highestKey = 66, .onePart = seed % 2 == 0};
        const auto [before, after] = BeforeAndAfter(test::MakePlayedMidiFile(seed, shape).bytes);
        notes += before.size();
        if (before != after) {
            ++broken;
            std::vector<std::pair<std::int64_t, int>> lost;
            std::vector<std::pair<std::int64_t, int>> found;
            std::ranges::set_difference(before, after, std::back_inserter(lost));
            std::ranges::set_difference(after, before, std::back_inserter(found));
            std::string text;
            for (const auto& [tick, key] : lost) text += " -" + std::to_string(tick) + ":" + std::to_string(key);
            for (const auto& [tick, key] : found) text += " +" + std::to_string(tick) + ":" + std::to_string(key);
            ADD_FAILURE() << "seed " << seed << ": of " << before.size() << " note-ons, changed (tick:key):" << text;
        }
    }
    std::cout << "[ layout sound ] " << kFiles << " files, " << notes << " notes\n";
}

// A note played a little late is written at the beat before and cut where a
// note written after that beat starts, before it starts sounding itself: its
// first half sounds for no time of its own. Laid out again with Concatenate
// off, its pieces are not written again one by one, which put that half after
// the next one and struck the note twice.
TEST_F(AutoLayoutSound, ANoteCutBeforeItSoundsIsStruckOnceWhenLaidOutAgain)
{
    // Format 0, division 384, channel 16: E3 struck at 1248, E2 at 1536 and
    // again at 1539, D#3 at 1604 and held to the end, E3 let go at 1632, A3
    // struck at 1920, and a stray note-off at 2067 where the track ends.
    const std::string bytes = test::BytesFromHex(
        "4d546864000000060000000101804d54726b0000002489609f345a82209f2815039f2812419f33721c9f340082209f393081138a4040"
        "00ff2f00");
    test::WriteFileBytes(folder / "late.mid", bytes);
    auto song = run.Import(folder / "late.mid");
    ASSERT_TRUE(song.has_value()) << song.error();
    CurrentSongOf(env.context).SetSong(*song);
    ASSERT_TRUE(run.Export(**song, folder / "before.mid").has_value());
    ASSERT_TRUE(run.LayOutEveryNote(*song, dlg::AutoLayoutArgs{}).has_value());
    dlg::AutoLayoutArgs again;
    again.ConcatenateNotes = false;
    ASSERT_TRUE(run.LayOutEveryNote(*song, again).has_value());
    ASSERT_TRUE(run.Export(**song, folder / "after.mid").has_value());
    const auto before = test::ParseSoundedNotesFile(folder / "before.mid");
    const auto after = test::ParseSoundedNotesFile(folder / "after.mid");
    ASSERT_TRUE(before && after);
    EXPECT_EQ(test::SoundDifferences(*before, *after), "");
}
// Two tracks play one channel with different programs. At one instant the
// first plays E with its own program and C with the second's, and the
// second track a note it needs no program for: the first track leaves the
// channel with the program of the note it writes last there. E is written a
// little before C and played with it; once Auto Layout writes both at the
// beat, C comes first, and the second track's note took E's program.
TEST_F(AutoLayoutSound, TracksSharingAChannelKeepEveryNotesProgram)
{
    // Division 240. First track: C0 2D, E4 at 0; C0 75, C4 at 10. Second
    // track: C0 75, G4 at 0; C5 at 10. Every note held 480 ticks.
    test::WriteFileBytes(folder / "shared.mid",
                         test::BytesFromHex("4d546864000000060001000200f04d54726b0000001b00c02d009040500ac07500903c50"
                                            "83568040000a803c0000ff2f004d54726b0000001800c075009043500a9048508356804300"
                                            "0a80480000ff2f00"));
    auto song = run.Import(folder / "shared.mid");
    ASSERT_TRUE(song.has_value()) << song.error();
    CurrentSongOf(env.context).SetSong(*song);
    // E is written at the beat and played with C, as a run before may leave it.
    for (const auto& [key, object] : (*song)->GetNoteList()) {
        if (auto note = std::dynamic_pointer_cast<Note>(object); note && note->GetMidiPitch() == 64) {
            test::SetPlayTickOffset(note, 10);
        }
    }
    ASSERT_TRUE(run.Export(**song, folder / "before.mid").has_value());
    ASSERT_TRUE(run.LayOutEveryNote(*song, dlg::AutoLayoutArgs{}).has_value());
    ASSERT_TRUE(run.Export(**song, folder / "after.mid").has_value());
    const auto before = test::ParseSoundedNotesFile(folder / "before.mid");
    const auto after = test::ParseSoundedNotesFile(folder / "after.mid");
    ASSERT_TRUE(before && after);
    ASSERT_EQ(before->notes.size(), 4U);
    EXPECT_EQ(test::SoundDifferences(*before, *after), "");
}

} // namespace
} // namespace qs

namespace qs {
namespace {

// The selections a user lays out: every note but not the clefs and key
// signatures (a band that starts after the clef), and Select All.
enum class Selection { Notes, All };

struct LaidOutFile {
    std::string name;
    std::string hex;
    dlg::AutoLayoutArgs args;
    // Settings read as the file is opened.
    std::vector<std::pair<std::string, bool>> settings;
};

void PrintTo(const LaidOutFile& file, std::ostream* out) { *out << file.name; }

// The key pressures of a Standard MIDI File, as (tick, status, key,
// pressure) at `crotchet` ticks a crotchet; what a synthesiser hears of them
// beside the notes.
std::multiset<std::tuple<std::int64_t, int, int, int>> KeyPressures(const std::string& bytes)
{
    std::multiset<std::tuple<std::int64_t, int, int, int>> found;
    const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes.at(at)); };
    const int division = byte(12) * 256 + byte(13);
    for (std::size_t chunk = 14; chunk + 8 <= bytes.size();) {
        const std::size_t length =
            (byte(chunk + 4) << 24) | (byte(chunk + 5) << 16) | (byte(chunk + 6) << 8) | byte(chunk + 7);
        const std::size_t end = chunk + 8 + length;
        std::size_t at = chunk + 8;
        std::int64_t tick = 0;
        int status = 0;
        const auto number = [&] {
            std::int64_t value = 0;
            for (unsigned char c = 0x80; (c & 0x80) != 0;) {
                c = byte(at++);
                value = value * 128 + (c & 0x7F);
            }
            return value;
        };
        while (at < end) {
            tick += number();
            if ((byte(at) & 0x80) != 0) status = byte(at++);
            if (status == 0xFF) {
                ++at;
                at += static_cast<std::size_t>(number());
            } else if (status == 0xF0 || status == 0xF7) {
                at += static_cast<std::size_t>(number());
            } else {
                const int kind = status & 0xF0;
                if (kind == 0xA0) found.emplace(tick * 480 / division, status, byte(at), byte(at + 1));
                at += kind == 0xC0 || kind == 0xD0 ? 1 : 2;
            }
        }
        chunk = end;
    }
    return found;
}

// A file opened and laid out plays as it did, and its page reads as it plays.
class AutoLayoutKeepsTheFile : public ::testing::TestWithParam<LaidOutFile> {
protected:
    AutoLayoutKeepsTheFile()
    {
        for (const auto& [key, value] : GetParam().settings) env.config->SetBool(key, value);
        env.context.ReadSettings();
    }

    // What changed of the file's sound once laid out with the selection, and
    // what of its page reads otherwise than it plays.
    std::string Changed(const std::string& bytes, Selection selection)
    {
        const dlg::AutoLayoutArgs& args = GetParam().args;
        test::WriteFileBytes(folder / "in.mid", bytes);
        auto song = run.Import(folder / "in.mid");
        if (!song) return song.error();
        CurrentSongOf(env.context).SetSong(*song);
        if (!run.Export(**song, folder / "before.mid")) return "not written before";
        const auto laidOut =
            selection == Selection::All ? run.LayOutSelectAll(*song, args) : run.LayOutEveryNote(*song, args);
        if (!laidOut) return "not laid out";
        if (!run.Export(**song, folder / "after.mid")) return "not written after";
        const auto before = test::ParseSoundedNotesFile(folder / "before.mid");
        const auto after = test::ParseSoundedNotesFile(folder / "after.mid");
        if (!before || !after) return "not read back";
        const auto pressures = KeyPressures(test::ReadFileBytes(folder / "before.mid"));
        const std::string pressed =
            pressures == KeyPressures(test::ReadFileBytes(folder / "after.mid")) ? "" : "\n  key pressures differ";
        return test::SoundDifferences(*before, *after) + pressed +
               test::MisreadAccidentals(**song, *env.context.Services().GetControlFlags());
    }

    test::TestContext env;
    test::TempFolder folder;
    test::MidiLayoutRun run{env.context, env.notifier, *env.config};
};

TEST_P(AutoLayoutKeepsTheFile, EveryNoteSoundsAsBeforeAndReadsAsItSounds)
{
    const std::string bytes = test::BytesFromHex(GetParam().hex);
    EXPECT_EQ(Changed(bytes, Selection::Notes), "") << "notes selected";
    EXPECT_EQ(Changed(bytes, Selection::All), "") << "Select All";
}

std::vector<LaidOutFile> LaidOutFiles()
{
    return {
        // One bar of a drum track (division 96, channel 10, note-offs as 89):
        // hi-hats, ride, triangle and snare struck together a semiquaver apart.
        {"drums",
         "4d546864000000060000000100604d54726b000000bc00ff58040402180818992c64009950530099335117892a40008950400089"
         "334001992664009933641789334018892c4001993342178933400089264001992a640099505300993366178933400089504019"
         "992c6400995053009933471789334000892a4000895040019933551789334018892c4019992a64009951530099336d17893340"
         "0089514019992c64009950530099334c17892a40008933400089504001992664009951530099335a1789334000895140188"
         "92c4000ff2f00",
         {},
         {}},
        // Format 0 with one stave for the tracks of both channels: channel 1
        // plays F#4 on beat 1, channel 2 F4 on beat 2, channel 1 F#4 on beat 3.
        {"sharedStave",
         "4d546864000000060000000101e04d54726b0000001f00904264836080424000914164836081414000904264836080424000ff2f00",
         {},
         {{"MidiFile.CreateStavePerTrack", false}}},
        // Key pressure on two notes played a little off the beat, the second
        // over the bar line.
        {"keyPressure",
         "4d546864000000060000000101e04d54726b0000002900903c5a64a03c288148a03c46812a803c4014903e5a8152a03e328a78a03e14"
         "8148803e4000ff2f00",
         {},
         {}},
    };
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AutoLayoutKeepsTheFile, ::testing::ValuesIn(LaidOutFiles()),
                         [](const ::testing::TestParamInfo<LaidOutFile>& info) { return info.param.name; });

} // namespace
} // namespace qs
