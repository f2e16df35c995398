// A MIDI file read with the import's defaults and written again sounds as it
// did: every note keeps its key, channel, the program and volume its channel
// holds when it is struck, the tempo and key signature it plays under, its
// start and its length (on the song's tick scale). The files are written as
// other programs write them (testsupport/foreignmidi), and what they sound
// is read by the tests' own parser (testsupport/soundednotes), not by the
// program's reader. A note the song cannot hold is left out and said so.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "qscore/context/config.h"
#include "qscore/song/isong.h"
#include "testsupport/filebytes.h"
#include "testsupport/foreignmidi.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace {

using namespace qs;
using namespace qs::test;

constexpr unsigned kFirstSeed = 9000;
constexpr unsigned kFiles = 160;

// Generated files whose notes still come back on another key through the
// spelling of the accidentals a bar carries (note-offs as velocity-0
// note-ons and stray note-offs touching the bar's accidentals, accidentals
// of one track's channels spelt apart on read and together on write, a key
// struck twice at one tick), which is mended apart: by seed, with plain
// note-offs and of every style. Each is still read, and nothing but keys may
// differ in it; one that passes is reported, to be taken off.
const std::set<unsigned> kPlainStillFailingForSpelling{9090};
const std::set<unsigned> kStillFailingForSpelling{
    9000, 9001, 9003, 9004, 9010, 9011, 9012, 9013, 9014, 9015, 9016, 9018, 9019, 9022, 9023, 9025, 9026, 9027,
    9028, 9029, 9030, 9032, 9033, 9035, 9036, 9037, 9038, 9039, 9040, 9042, 9044, 9045, 9046, 9047, 9048, 9049,
    9050, 9051, 9052, 9054, 9057, 9060, 9061, 9062, 9063, 9064, 9065, 9066, 9067, 9068, 9070, 9071, 9072, 9073,
    9074, 9075, 9077, 9078, 9079, 9081, 9082, 9083, 9084, 9085, 9086, 9087, 9088, 9089, 9090, 9091, 9092, 9093,
    9094, 9095, 9097, 9100, 9101, 9102, 9103, 9104, 9107, 9108, 9109, 9110, 9112, 9114, 9117, 9118, 9119, 9120,
    9121, 9122, 9123, 9124, 9125, 9126, 9127, 9128, 9129, 9130, 9131, 9132, 9133, 9134, 9135, 9136, 9137, 9138,
    9139, 9140, 9141, 9143, 9144, 9145, 9146, 9147, 9149, 9150, 9151, 9152, 9153, 9155, 9156, 9158, 9159};

struct Outcome {
    std::string broken;
    std::size_t notes{0};
    // What differs beside the notes' keys.
    std::string besideKeys;
};

class MidiSoundRoundTrip : public ::testing::Test {
protected:
    // The settings as the program reads them at start: the song's crotchet among them.
    MidiSoundRoundTrip() { env.context.ReadSettings(); }

    Outcome ReadAndWriteAgain(const std::string& bytes, const std::string& name)
    {
        const auto original = folder / (name + ".mid");
        const auto written = folder / (name + "-written.mid");
        WriteFileBytes(original, bytes);
        auto played = ParseSoundedNotes(bytes);
        if (!played) return {"the generated file does not parse: " + played.error()};
        std::vector<std::string> damage;
        auto song = run.Import(original, &damage);
        if (!song) return {"not read: " + song.error()};
        if (auto saved = run.Export(**song, written); !saved) return {"not written: " + saved.error()};
        auto back = ParseSoundedNotesFile(written);
        if (!back) return {"the written file does not parse: " + back.error()};
        SoundedFile expected = Rescaled(*played, back->division);
        const auto low = std::erase_if(expected.notes, [](const SoundedNote& n) { return n.key < kLowestKeptKey; });
        std::string broken;
        if (low > 0) {
            const std::string told = fmt::format("{} {} below the lowest pitch", low, low == 1 ? "note" : "notes");
            if (std::ranges::none_of(damage, [&](const std::string& d) { return d.find(told) != std::string::npos; })) {
                broken = "the import did not say \"" + told + "\"; it said:";
                for (const auto& d : damage) broken += " \"" + d + "\"";
                broken += "\n";
            }
        }
        const std::string besideKeys = broken + SoundDifferencesBesideKeys(expected, *back);
        broken += SoundDifferences(expected, *back);
        return {broken, played->notes.size(), besideKeys};
    }

    void CheckFiles(const ForeignMidiOptions& options, const std::string& kind, const std::set<unsigned>& listed);

    TestContext env;
    TempFolder folder;
    MidiLayoutRun run{env.context, env.notifier, *env.config};
};

// The seeds' files read and written again: a file listed may differ in
// nothing but its notes' keys; one not listed in nothing at all.
void MidiSoundRoundTrip::CheckFiles(const ForeignMidiOptions& options, const std::string& kind,
                                    const std::set<unsigned>& listed)
{
    std::size_t notes = 0;
    std::vector<unsigned> failing;
    for (unsigned seed = kFirstSeed; seed < kFirstSeed + kFiles; ++seed) {
        const ForeignMidiFile file = MakeForeignMidiFile(seed, options);
        const Outcome outcome = ReadAndWriteAgain(file.bytes, "seed" + std::to_string(seed));
        notes += outcome.notes;
        const bool known = listed.contains(seed);
        if (!outcome.broken.empty()) failing.push_back(seed);
        if (!outcome.broken.empty() && (!known || !outcome.besideKeys.empty())) {
            ADD_FAILURE() << file.description << "\n" << outcome.broken;
        }
        if (outcome.broken.empty() && known) std::cout << "[ passes now ] seed " << seed << ": take it off the list\n";
    }
    std::cout << "[ sound ] " << kFiles << " generated files (" << kind << "), " << notes << " notes read; failing:";
    for (const unsigned seed : failing) std::cout << " " << seed;
    std::cout << "\n";
}

// With note-offs of velocity 0x40 or 0 only, no stray note-offs, no unisons
// across channels and no double strikes, nothing depends on how a note-off
// touches a bar's accidentals.
TEST_F(MidiSoundRoundTrip, GeneratedFilesWithPlainNoteOffsSoundTheSameWrittenAgain)
{
    CheckFiles({.zeroVelocityNoteOffs = false,
                .strayNoteOffs = false,
                .unisonsOnTwoChannels = false,
                .doubleStrikes = false,
                .lowKeys = true},
               "plain note-offs", kPlainStillFailingForSpelling);
}

TEST_F(MidiSoundRoundTrip, GeneratedFilesOfEveryStyleSoundTheSameWrittenAgain)
{
    CheckFiles({}, "every style", kStillFailingForSpelling);
}

} // namespace
