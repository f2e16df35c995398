// Auto Layout changes how music is written, never what it sounds, on the
// real MIDI files of other programs and on files written as they write
// them: every note keeps its key, channel, program, volume, tempo, start
// and length through Auto Layout with its defaults of every note and of
// part of the song.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"
#include "testsupport/filebytes.h"
#include "testsupport/foreignmidi.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/pagereading.h"
#include "testsupport/realmidifiles.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace {

using namespace qs;
using namespace qs::test;

// The notes of the first file that do not sound with their key in the second,
// each found by where it starts and on which channel.
std::size_t KeysChanged(const SoundedFile& before, const SoundedFile& after)
{
    std::map<std::tuple<std::int64_t, int, int>, int> keys;
    for (const SoundedNote& note : after.notes) ++keys[{note.start, note.channel, note.key}];
    std::size_t changed = 0;
    for (const SoundedNote& note : before.notes) {
        auto& left = keys[{note.start, note.channel, note.key}];
        if (left > 0) {
            --left;
        } else {
            ++changed;
        }
    }
    return changed;
}

// A song laid out and written as a MIDI file through the program, for a
// test of each file or seed.
template <typename Param>
class LaidOutSound : public ::testing::TestWithParam<Param> {
protected:
    LaidOutSound() { env.context.ReadSettings(); }

    SoundedFile Sound(ISong& song, const std::string& name)
    {
        const auto path = folder / (name + ".mid");
        EXPECT_TRUE(run.Export(song, path).has_value()) << name;
        auto sound = ParseSoundedNotesFile(path);
        return sound ? *sound : SoundedFile{};
    }

    // A song read from a file written as other programs write them, with
    // many key changes, drums struck together, parts on several channels,
    // where asked programs changed just after a note-on, format 0 or 1, and
    // one stave for all tracks each left to the seed; null when not read.
    std::shared_ptr<ISong> SeededSong(unsigned seed, bool programsAfterNoteOns, std::string& description)
    {
        std::mt19937 random(seed);
        const auto flip = [&random] { return random() % 2 == 0; };
        ForeignMidiOptions options = AsRealFilesDo();
        options.manyKeyChanges = flip();
        options.drumsStruckTogether = flip();
        options.severalChannels = flip();
        if (programsAfterNoteOns) options.programsAfterNoteOns = flip();
        options.format = static_cast<int>(random() % 2);
        env.config->SetBool("MidiFile.CreateStavePerTrack", flip());
        const auto file = MakeForeignMidiFile(seed, options);
        description = file.description;
        WriteFileBytes(folder / "played.mid", file.bytes);
        auto song = run.Import(folder / "played.mid");
        return song ? *song : nullptr;
    }

    TestContext env;
    TempFolder folder;
    MidiLayoutRun run{env.context, env.notifier, *env.config};
};

using LayOut = std::function<std::expected<void, Error>()>;

// Auto Layout with its defaults of every note (but not the clefs and key
// signatures, as a band after the clef selects them), of a band over the
// middle of the song across every stave, and of every other note.
std::vector<std::pair<std::string, LayOut>> LayOutsOfSomeNotes(MidiLayoutRun& run, const std::shared_ptr<ISong>& song)
{
    Tick last = 0;
    for (const auto& [key, object] : song->GetNoteList()) {
        if (const auto* note = dynamic_cast<const Note*>(object.get())) last = std::max(last, note->GetTick());
    }
    const auto band = [last](const Note& note) { return note.GetTick() >= last / 3 && note.GetTick() < 2 * last / 3; };
    const auto everyOther = [](const Note& note) { return note.GetId() % 2 == 0; };
    return {
        {"notes", [&run, song] { return run.LayOutEveryNote(song, {}); }},
        {"band", [&run, song, band] { return run.LayOutNotesWhere(song, {}, band); }},
        {"every other note", [&run, song, everyOther] { return run.LayOutNotesWhere(song, {}, everyOther); }},
    };
}

// Real files of other programs do what no generator of ours does (drum
// tracks struck densely, two voices in a track, keys struck again): every
// note keeps its sound through Auto Layout with its defaults, of every note
// (but not the clefs and key signatures, as a band after the clef selects
// them) and of Select All.
class RealFilesSoundStay : public LaidOutSound<std::filesystem::path> {};

TEST_P(RealFilesSoundStay, AutoLayoutOfTheNotesAndOfSelectAllKeepsEveryNotesSound)
{
    auto song = run.Import(GetParam());
    // A file the reader refuses has no music to lay out; the reader's own tests hold why.
    if (!song) GTEST_SKIP() << song.error();
    const SoundedFile before = Sound(**song, "before");
    auto selections = LayOutsOfSomeNotes(run, *song);
    selections.emplace_back("Select All", [&] { return run.LayOutSelectAll(*song, {}); });
    for (const auto& [name, layOut] : selections) {
        ASSERT_TRUE(layOut().has_value()) << name;
        const SoundedFile after = Sound(**song, "after");
        std::cout << "[ real sound ] " << GetParam().filename().string() << ", " << name << ": " << before.notes.size()
                  << " notes, " << KeysChanged(before, after) << " keys changed\n";
        EXPECT_EQ(SoundDifferences(before, after), "") << name;
        EXPECT_EQ(MisreadAccidentals(**song, *env.context.Services().GetControlFlags()), "") << name;
        (*song)->Undo();
    }
}

std::string RealFileName(const ::testing::TestParamInfo<std::filesystem::path>& info)
{
    std::string name = std::to_string(info.index) + "_" + info.param.stem().string();
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
    }
    return name;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RealFilesSoundStay);
INSTANTIATE_TEST_SUITE_P(Real, RealFilesSoundStay, ::testing::ValuesIn(RealMidiFiles()), RealFileName);

TEST(RealFilesSoundStayFetched, TheRealFilesAreThere)
{
    if (RealMidiFiles().empty()) GTEST_SKIP() << NoRealMidiFilesReason();
}

constexpr unsigned kFirstSelectionSeed = 7000;
constexpr unsigned kSelectionFiles = 60;

// Auto Layout of part of a song changes how its notes are written, never
// what any note of the song sounds: on MIDI files written as other programs
// write them, with a key signature at nearly every bar, drum tracks struck
// together, parts on several channels and, read with one stave for all
// their tracks, many tracks on a stave, every note keeps its key through
// Auto Layout with its defaults of every note, a band of the song, every
// other note and the notes of some channels. Written again as tied pieces, a
// selected note held over bar lines brings its accidental into the bars it
// reaches, where the notes it does not select are written as they were.
class SelectionSoundStays : public LaidOutSound<unsigned> {};

TEST_P(SelectionSoundStays, AutoLayoutOfSomeNotesKeepsEveryNotesKey)
{
    std::string description;
    const auto song = SeededSong(GetParam(), false, description);
    ASSERT_TRUE(song) << description;
    const SoundedFile before = Sound(*song, "before");
    const auto someChannels = [](const Note& note) { return note.GetChannel() % 2 == 0; };
    auto selections = LayOutsOfSomeNotes(run, song);
    selections.emplace_back("some channels", [&] { return run.LayOutNotesWhere(song, {}, someChannels); });
    for (const auto& [name, layOut] : selections) {
        ASSERT_TRUE(layOut().has_value()) << name;
        EXPECT_EQ(SoundDifferences(before, Sound(*song, "after")), "") << name << "; " << description;
        song->Undo();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SelectionSoundStays,
                         ::testing::Range(kFirstSelectionSeed, kFirstSelectionSeed + kSelectionFiles));

// Read at another crotchet than the program's own, with the staccato
// compensation and tied notes preferred, every note keeps its sound: the
// values a bar is read anew in are all written as they were read.
constexpr unsigned kFirstCrotchetSeed = 7300;
constexpr unsigned kCrotchetFiles = 24;

class CrotchetSoundStays : public LaidOutSound<unsigned> {};

TEST_P(CrotchetSoundStays, AutoLayoutPreferringTiesKeepsEveryNotesSound)
{
    constexpr std::array<Tick, 3> kCrotchets = {480, 960, 192};
    const Tick crotchet = kCrotchets[GetParam() % kCrotchets.size()];
    env.config->SetInt("Limits.CrotchetDuration", crotchet);
    env.context.EditSettings().SetCrotchetDuration(crotchet);
    const auto file = MakeForeignMidiFile(GetParam(), AsRealFilesDo());
    WriteFileBytes(folder / "played.mid", file.bytes);
    auto song = run.Import(folder / "played.mid");
    ASSERT_TRUE(song.has_value()) << file.description;
    const SoundedFile before = Sound(**song, "before");
    for (int staccato = 0; staccato < 3; ++staccato) {
        dlg::AutoLayoutArgs args;
        args.DotsOrTiesIndex = 1;
        args.StaccatoIndex = staccato;
        ASSERT_TRUE(run.LayOutEveryNote(*song, args).has_value());
        EXPECT_EQ(SoundDifferences(before, Sound(**song, "after")), "")
            << crotchet << " to the crotchet, staccato " << staccato << "; " << file.description;
        (*song)->Undo();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrotchetSoundStays,
                         ::testing::Range(kFirstCrotchetSeed, kFirstCrotchetSeed + kCrotchetFiles));

// Laid out with its defaults and then again with other options that leave
// the sound alone, every note keeps its sound: the pieces the first run
// wrote, tied to sound as one, are written again one by one unless
// Concatenate joins them first.
constexpr unsigned kFirstAgainSeed = 20000;
constexpr unsigned kAgainFiles = 300;

struct SecondRun {
    std::string name;
    dlg::AutoLayoutArgs args;
};

std::vector<SecondRun> SecondRuns()
{
    SecondRun concatenateOff{.name = "Concatenate off"};
    concatenateOff.args.ConcatenateNotes = false;
    SecondRun splitAlone{.name = "split alone"};
    splitAlone.args.ConcatenateNotes = false;
    splitAlone.args.VisualQuantise = false;
    SecondRun tiedAndStaccato{.name = "tied notes and heavy staccato, Concatenate off"};
    tiedAndStaccato.args.ConcatenateNotes = false;
    tiedAndStaccato.args.DotsOrTiesIndex = 1;
    tiedAndStaccato.args.StaccatoIndex = 2;
    return {concatenateOff, splitAlone, tiedAndStaccato};
}

class LaidOutAgainSoundStays : public LaidOutSound<unsigned> {};

TEST_P(LaidOutAgainSoundStays, AutoLayoutAgainWithOtherOptionsKeepsEveryNotesSound)
{
    std::string description;
    const auto song = SeededSong(GetParam(), true, description);
    ASSERT_TRUE(song) << description;
    const SoundedFile before = Sound(*song, "before");
    ASSERT_TRUE(run.LayOutEveryNote(song, {}).has_value());
    for (const auto& [name, args] : SecondRuns()) {
        ASSERT_TRUE(run.LayOutEveryNote(song, args).has_value()) << name;
        EXPECT_EQ(SoundDifferences(before, Sound(*song, "again")), "") << name << "; " << description;
        song->Undo();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LaidOutAgainSoundStays,
                         ::testing::Range(kFirstAgainSeed, kFirstAgainSeed + kAgainFiles));

} // namespace
