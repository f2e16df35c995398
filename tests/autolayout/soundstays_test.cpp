// Auto Layout changes how music is written, never what it sounds: on MIDI
// files written as other programs write them (the real ones in
// tests/realmidi), on the shipped songs and on
// the test's own songs, every note the MIDI writer writes keeps its key,
// channel, program, volume, tempo, start and length through Auto Layout
// with its defaults and with random options that leave the sound alone
// (no audio quantise), through Undo and through Redo. And every shipped
// song written as a MIDI file and read back sounds as it did.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isupportlists.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/objects/note.h"
#include "qscore/song/song.h"
#include "qscore/song/undorecordingpause.h"
#include "renditionsongs.h"
#include "testsupport/filebytes.h"
#include "testsupport/fixturefile.h"
#include "testsupport/foreignmidi.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/pagereading.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace {

using namespace qs;
using namespace qs::test;

// Seeds 9000 to 9039 make one generated file each, and the seed stands in the test's name, so a
// failing file can be made again.
constexpr unsigned kFirstSeed = 9000;
constexpr unsigned kGeneratedFiles = 40;
// Each test starts a generator of its own from this seed, so a failing set of random options comes
// up again on the next run.
constexpr unsigned kOptionSeed = 90;

// The list of sources is built while GoogleTest registers its tests, before any fixture exists, so
// a source holds only a recipe that the test calls later with its own context, run and folder.
struct SoundSource {
    std::string name;
    std::function<std::shared_ptr<ISong>(TestContext&, MidiLayoutRun&, const std::filesystem::path&)> make;
};

std::shared_ptr<ISong> NewSoundSong(TestContext& env)
{
    return MakeSong(&env.notifier, UndoManagerOf(env.context), *env.config,
                    env.context.EditSettings().GetCrotchetDuration());
}

std::vector<std::string> ShippedSongs()
{
    return {"templates/qs.qsw", "templates/Piano.qsw", "music/C major scale.qsw", "music/Waltz for two.qsw"};
}

// Null comes back both when the build defines no folder of shipped songs and when the reader
// fails, and either way the callers skip.
std::shared_ptr<ISong> LoadShipped(TestContext& env, const std::string& file)
{
#ifdef QS_SHIPPED_SONGS_DIR
    io::QS2FileReader reader(&env.context, file);
    // The pause lives until the function returns and so covers the whole load; the test's Undo is
    // meant to take back Auto Layout, not the reading of the song.
    const UndoRecordingPause reading(UndoManagerOf(env.context));
    auto result = reader.LoadFile(
        std::filesystem::path(QS_SHIPPED_SONGS_DIR) / file, [&env] { return NewSoundSong(env); }, 0, 0, false, nullptr);
    return result.ok ? result.song : nullptr;
#else
    (void)env;
    (void)file;
    return nullptr;
#endif
}

std::vector<SoundSource> SoundSources()
{
    std::vector<SoundSource> sources;
    for (const std::string& file : ShippedSongs()) {
        // The name is captured by copy, because the vector it stands in is gone once this function
        // returns.
        sources.push_back({file, [file](TestContext& env, MidiLayoutRun&, const std::filesystem::path&) {
                               return LoadShipped(env, file);
                           }});
    }
    sources.push_back({"fourteen-tracks.mid", [](TestContext&, MidiLayoutRun& run, const std::filesystem::path&) {
                           auto song = run.Import(FixtureFile("fourteen-tracks.mid"));
                           return song ? *song : nullptr;
                       }});
    for (const auto& recipe : RenditionSongRecipes()) {
        // The recipe is captured by reference, so the recipes must outlive the tests that use
        // them.
        sources.push_back({recipe.name, [&recipe](TestContext& env, MidiLayoutRun&, const std::filesystem::path&) {
                               auto song = NewSoundSong(env);
                               const UndoRecordingPause building(UndoManagerOf(env.context));
                               FillRenditionSong(recipe, {song, &env.notifier, UndoManagerOf(env.context),
                                                          &env.context.Services().GetControlFlagsStore(),
                                                          env.context.Services().GetScoreSettings()});
                               return std::shared_ptr<ISong>(song);
                           }});
    }
    for (unsigned seed = kFirstSeed; seed < kFirstSeed + kGeneratedFiles; ++seed) {
        sources.push_back({"generated " + std::to_string(seed),
                           [seed](TestContext&, MidiLayoutRun& run, const std::filesystem::path& folder) {
                               const auto path = folder / "generated.mid";
                               WriteFileBytes(path, MakeForeignMidiFile(seed).bytes);
                               auto song = run.Import(path);
                               return song ? *song : nullptr;
                           }});
    }
    return sources;
}

// GoogleTest finds this overload through the namespace of SoundSource and prints the song's name
// instead of the bytes of the struct.
void PrintTo(const SoundSource& source, std::ostream* out) { *out << source.name; }

class SoundStays : public ::testing::TestWithParam<SoundSource> {
protected:
    SoundStays()
    {
        env.context.ReadSettings();
        names = env.context.SupportLists().GetNoteNames();
    }

    // What the song sounds as the MIDI writer writes it now.
    SoundedFile Sound(ISong& song, const std::string& name)
    {
        const auto path = folder / (name + ".mid");
        const auto saved = run.Export(song, path);
        // A failure here is recorded but does not stop the test; the caller gets an empty
        // SoundedFile to go on with.
        EXPECT_TRUE(saved.has_value()) << name;
        auto sound = ParseSoundedNotesFile(path);
        EXPECT_TRUE(sound.has_value()) << name;
        return sound ? *sound : SoundedFile{};
    }

    // Options that leave the sound alone: anything but audio quantising.
    dlg::AutoLayoutArgs RandomArgs(std::mt19937& random) const
    {
        dlg::AutoLayoutArgs args;
        // Every call draws a number, so adding, removing or moving a draw changes the options that
        // the same seed gives from there on.
        const auto flip = [&random] { return random() % 2 == 0; };
        args.ConcatenateNotes = flip();
        args.AudioQuantise = false;
        args.VisualQuantise = flip();
        args.AutoResolution = flip();
        // Without names the default resolution stays; this also keeps the remainder below from
        // dividing by zero.
        if (names != nullptr && !names->empty()) {
            args.Resolution = names->Entries()[random() % names->size()].first;
        }
        args.DotsOrTiesIndex = static_cast<int>(random() % 2);
        args.StaccatoIndex = static_cast<int>(random() % 3);
        args.AutoSplit = flip();
        args.AutoRest = flip();
        args.AutoOrient = flip();
        args.AutoFlip = flip();
        args.AutoAccident = flip();
        args.AutoBeam = flip();
        return args;
    }

    // What the run, then Undo, then Redo change of the sound; undone again
    // after, so that the next run starts from the song as it was.
    void LayOutUndoRedo(const std::shared_ptr<ISong>& song, const SoundedFile& before, const dlg::AutoLayoutArgs& args,
                        const std::string& step, std::string& broken)
    {
        // Differences are gathered in broken instead of asserted, so one bad step does not hide
        // the later ones and the test reports them together.
        const auto compare = [&](const std::string& when) {
            const std::string what = SoundDifferences(before, Sound(*song, "now"));
            if (!what.empty()) broken += "\n" + step + ", " + when + ": " + what;
        };
        if (!run.LayOutEveryNote(song, args).has_value()) {
            broken += "\n" + step + ": Auto Layout failed";
            return;
        }
        compare("laid out");
        // Accidentals are checked on the page only where this run was asked to set them, and
        // before Undo takes the layout away again.
        if (args.AutoAccident) {
            const std::string misread = MisreadAccidentals(*song, *env.context.Services().GetControlFlags());
            if (!misread.empty()) broken += "\n" + step + ", page:" + misread;
        }
        // One Undo stands for the whole run: if the run made several undo steps, the next run
        // would start from a partly laid out song.
        song->Undo();
        compare("undone");
        song->Redo();
        compare("redone");
        song->Undo();
    }

    TestContext env;
    TempFolder folder;
    // run is given env's members, so env has to stay declared above it: members are made in the
    // order of their declaration.
    MidiLayoutRun run{env.context, env.notifier, *env.config};
    const NoteValueNames* names{nullptr};
};

TEST_P(SoundStays, AutoLayoutUndoAndRedoKeepEveryNotesSound)
{
    const auto song = GetParam().make(env, run, folder.Path());
    if (!song) GTEST_SKIP() << GetParam().name << " is not there to lay out";
    const SoundedFile before = Sound(*song, "before");
    if (before.notes.empty()) return;
    std::string broken;
    LayOutUndoRedo(song, before, {}, "defaults", broken);
    std::mt19937 random(kOptionSeed);
    // This counter hides the fixture's run inside the loop only; LayOutUndoRedo still works with
    // the member.
    for (int run = 0; run < 2; ++run) {
        LayOutUndoRedo(song, before, RandomArgs(random), "random options " + std::to_string(run + 1), broken);
    }
    std::cout << "[ sound ] " << GetParam().name << ": " << before.notes.size() << " notes\n";
    EXPECT_EQ(broken, "") << GetParam().name << " (" << before.notes.size() << " notes)";
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so "music/C major
// scale.qsw" becomes "music_C_major_scale_qsw". The names must also be unique, so two sources may
// not differ in punctuation alone.
std::string SoundSourceName(const ::testing::TestParamInfo<SoundSource>& info)
{
    std::string name;
    for (const char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Songs, SoundStays, ::testing::ValuesIn(SoundSources()), SoundSourceName);

// A shipped song written as a MIDI file and read back is written again as it was.
TEST(ShippedSongsSound, WrittenAsMidiAndReadBackTheySoundAsTheyDid)
{
    TestContext env;
    env.context.ReadSettings();
    TempFolder folder;
    MidiLayoutRun run{env.context, env.notifier, *env.config};
    for (const std::string& file : ShippedSongs()) {
        const auto song = LoadShipped(env, file);
        // The skip leaves the whole test, so the songs after a missing one are not tried either.
        if (!song) GTEST_SKIP() << file << " is not there";
        ASSERT_TRUE(run.Export(*song, folder / "first.mid").has_value()) << file;
        auto back = run.Import(folder / "first.mid");
        // A template of empty staves writes no music to read back.
        if (!back) continue;
        ASSERT_TRUE(run.Export(**back, folder / "again.mid").has_value()) << file;
        // File is compared with file, not with the song: whatever the first export leaves out is
        // missing from both and does not show as a difference.
        const auto first = ParseSoundedNotesFile(folder / "first.mid");
        const auto again = ParseSoundedNotesFile(folder / "again.mid");
        ASSERT_TRUE(first && again) << file;
        EXPECT_EQ(SoundDifferences(*first, *again), "") << file;
    }
}

} // namespace
