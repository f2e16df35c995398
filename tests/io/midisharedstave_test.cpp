// A MIDI file read with "MidiFile.CreateStavePerTrack" off puts the tracks of
// a chunk on one stave, where the page and the player carry accidentals
// through the bar across every track. The import spells, the writer exports
// and the player plays each note as that stave is read: every note sounds
// its key as the file played it, once written again and once played. The
// files are written as other programs write them (testsupport/foreignmidi)
// and read by the tests' own parser (testsupport/soundednotes).
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "io/soundedonce.h"
#include "qscore/context/config.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/play/eventproxyfactory.h"
#include "qscore/play/timebeatconverter.h"
#include "qscore/play/tracklisteventgrabber.h"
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

constexpr unsigned kFirstSharedSeed = 4100;
constexpr unsigned kSharedFiles = 120;

// A note-on as the player sends it: milliseconds from the start, then key.
using PlayedKeys = std::multiset<std::pair<int, int>>;

class MidiSharedStave : public ::testing::Test {
protected:
    MidiSharedStave()
    {
        env.context.ReadSettings();
        env.config->SetBool("MidiFile.CreateStavePerTrack", false);
    }

    // What sounds otherwise once the file is read, written again and played;
    // empty when every note sounds as the file played it.
    std::string Differences(const std::string& bytes, const std::string& name)
    {
        const auto original = folder / (name + ".mid");
        const auto written = folder / (name + "-written.mid");
        WriteFileBytes(original, bytes);
        auto played = ParseSoundedNotes(bytes, Hearing::TrackAsImported);
        if (!played) return "the generated file does not parse: " + played.error();
        auto song = run.Import(original);
        if (!song) return "not read: " + song.error();
        if (auto saved = run.Export(**song, written); !saved) return "not written: " + saved.error();
        auto back = ParseSoundedNotesFile(written, Hearing::TrackAsImported);
        if (!back) return "the written file does not parse: " + back.error();
        SoundedFile struck = Rescaled(*played, back->division);
        std::erase_if(struck.notes, [](const SoundedNote& n) { return n.key < kLowestKeptKey; });
        // Written, a note of no length sounds nothing; the player still strikes it.
        const SoundedFile expected = Sounding(struck);
        std::string broken = SoundDifferences(expected, *back);
        if (Played(*song) != Expected(*song, StruckOnce(struck)))
            broken += "the player sends other keys than the file plays\n";
        notes += expected.notes.size();
        return broken;
    }

    // The note-ons the player sends for the whole song.
    PlayedKeys Played(const std::shared_ptr<ISong>& song)
    {
        EventProxyFactory factory(&env.context, song, static_cast<unsigned>(song->GetStaves().size()), 0, 0);
        TimeBeatConverter converter(&env.context, &song->GetGlobalList(), 0);
        TrackListEventGrabber source(&song->GetNoteList());
        const auto block = factory.WriteBlock(
            &converter, -converter.GetTime(0),
            [&](const auto&) -> std::shared_ptr<const IMusicObjectView> { return source.GetNext(nullptr, 0, 0); });
        PlayedKeys keys;
        for (const auto& message : block) {
            if ((message.m_bytes[0] & 0xF0) == 0x90 && message.m_bytes[2] != 0) {
                keys.emplace(message.m_time, message.m_bytes[1]);
            }
        }
        return keys;
    }

    // The file's notes at the times the song's tempi put them.
    PlayedKeys Expected(const std::shared_ptr<ISong>& song, const SoundedFile& file)
    {
        TimeBeatConverter converter(&env.context, &song->GetGlobalList(), 0);
        const int start = converter.GetTime(0);
        PlayedKeys keys;
        for (const SoundedNote& note : file.notes) {
            keys.emplace(converter.GetTime(static_cast<Tick>(note.start)) - start, note.key);
        }
        return keys;
    }

    TestContext env;
    TempFolder folder;
    MidiLayoutRun run{env.context, env.notifier, *env.config};
    std::size_t notes{0};
};

// Format 0 puts every channel's track on the chunk's one stave; in format 1
// each chunk has a stave of its own, whose channels share its track.
TEST_F(MidiSharedStave, EveryNoteSoundsItsKeyWrittenAgainAndPlayed)
{
    for (const int format : {0, 1}) {
        notes = 0;
        for (unsigned seed = kFirstSharedSeed; seed < kFirstSharedSeed + kSharedFiles; ++seed) {
            const ForeignMidiFile file = MakeForeignMidiFile(seed, {.format = format, .severalChannels = true});
            const std::string broken = Differences(file.bytes, fmt::format("f{}-seed{}", format, seed));
            EXPECT_TRUE(broken.empty()) << file.description << "\n" << broken;
        }
        std::cout << "[ shared stave ] format " << format << ": " << kSharedFiles << " generated files, " << notes
                  << " notes\n";
    }
}

} // namespace
