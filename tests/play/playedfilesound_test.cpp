// A MIDI file opened and played sounds as the file does: every note the
// player sends carries the program and volume the file gives its channel at
// that moment. Checked on files made as other programs write them and on the
// real files of other programs the test command fetches, against the tests'
// own reading of the file, with the metronome on as well as off.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "heardnoteons.h"
#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/play/metronome.h"
#include "qscore/play/playblock.h"
#include "qscore/play/player.h"
#include "qscore/play/timebeatconverter.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "recordingeventplayer.h"
#include "testsupport/filebytes.h"
#include "testsupport/foreignmidi.h"
#include "testsupport/memorymidioutput.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/realmidifiles.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

using test::SoundedFile;

// A note as it is heard: when, where, and under what program and volume.
using Place = std::tuple<std::int64_t, int, int>;
struct Heard {
    int program{0};
    int volume{100};
};

struct Comparison {
    int notes{0};
    int unmatched{0};
    int otherProgram{0};
    int otherVolume{0};
    std::string firstDifference;
};

class PlayedFileSound : public ::testing::Test {
protected:
    PlayedFileSound() { env.context.ReadSettings(); }

    // The file opened and played from its start, each note-on of the run as
    // a synthesiser hears it, the clicks on the same device as the music.
    std::multimap<Place, Heard> Played(const std::shared_ptr<ISong>& song, bool clicks)
    {
        CurrentSongOf(env.context).SetSong(song);
        auto playDevice = std::make_shared<test::MemoryMidiOutput>();
        auto clickDevice = std::make_shared<test::MemoryMidiOutput>();
        Player player(std::make_shared<test::RecordingEventPlayer>());
        play::Metronome metronome(&env.context);
        metronome.Setup(false);
        player.Start(&env.context, std::make_shared<TrackListEventGrabber>(&song->GetNoteList()), playDevice,
                     clickDevice, 20, 0, 0, nullptr, true, false, clicks ? &metronome : nullptr);
        std::multimap<Place, Heard> heard;
        for (const auto& note : test::HeardNoteOns(*player.GetBlock())) {
            if (note.device == playDevice.get()) {
                heard.emplace(Place{note.time, note.channel, note.key}, Heard{note.program, note.volume});
            }
        }
        player.Stop();
        metronome.Reset();
        return heard;
    }

    // Each note of the file found among the played ones at its time, channel
    // and key, and what it was played under.
    Comparison Compare(const std::filesystem::path& path, bool clicks)
    {
        Comparison result;
        // A file the tests' own reading cannot follow has nothing to compare with.
        auto file = test::ParseSoundedNotesFile(path, test::Hearing::Synthesiser);
        if (!file) {
            std::cout << path.filename().string() << " is not compared: " << file.error() << "\n";
            return result;
        }
        auto song = run.Import(path);
        if (!song) {
            ADD_FAILURE() << song.error();
            return result;
        }
        const SoundedFile sound = test::Rescaled(*file, env.context.EditSettings().GetCrotchetDuration());
        auto played = Played(*song, clicks);
        // The clicks belong to no note of the file: they are not matched.
        TimeBeatConverter times(&env.context, &(*song)->GetGlobalList(), 0);
        const int start = times.GetTime(0);
        for (const auto& note : sound.notes) {
            ++result.notes;
            const auto found =
                played.find({times.GetTime(static_cast<Tick>(note.start)) - start, note.channel, note.key});
            if (found == played.end()) {
                ++result.unmatched;
                continue;
            }
            const Heard heard = found->second;
            played.erase(found);
            result.otherProgram += heard.program != note.program ? 1 : 0;
            result.otherVolume += heard.volume != note.volume ? 1 : 0;
            if ((heard.program != note.program || heard.volume != note.volume) && result.firstDifference.empty()) {
                result.firstDifference =
                    fmt::format("tick {} channel {} key {}: file program {} volume {}, played {} and {}", note.start,
                                note.channel, note.key, note.program, note.volume, heard.program, heard.volume);
            }
        }
        return result;
    }

    static void Report(const std::string& name, const Comparison& c)
    {
        if (c.otherProgram + c.otherVolume > 0 || c.unmatched > 0) {
            std::cout << name << ": " << c.notes << " notes, " << c.unmatched << " not played at their place, "
                      << c.otherVolume << " at another volume, " << c.otherProgram << " on another program "
                      << c.firstDifference << "\n";
        }
    }

    test::TestContext env;
    test::MidiLayoutRun run{env.context, env.notifier, *env.config};
    test::TempFolder folder;
};

TEST_F(PlayedFileSound, FilesAsOtherProgramsWriteThem)
{
    test::ForeignMidiOptions options;
    options.programsAfterNoteOns = true;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        options.setupTrackLast = seed % 2 == 0;
        const auto made = test::MakeForeignMidiFile(seed, options);
        const auto path = folder / "made.mid";
        test::WriteFileBytes(path, made.bytes);
        for (const bool clicks : {false, true}) {
            const Comparison c = Compare(path, clicks);
            Report("seed " + std::to_string(seed), c);
            EXPECT_EQ(c.otherVolume + c.otherProgram, 0) << "seed " << seed << (clicks ? " with clicks" : "") << ": "
                                                         << made.description << ", " << c.firstDifference;
        }
    }
}

// Set-up tracks before and after the parts, parts on several channels, two
// programs at one tick and the rest of what real files do.
TEST_F(PlayedFileSound, FilesThatDoWhatRealFilesDo)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const auto made = test::MakeForeignMidiFile(seed, test::AsRealFilesDo());
        const auto path = folder / "real.mid";
        test::WriteFileBytes(path, made.bytes);
        for (const bool clicks : {false, true}) {
            const Comparison c = Compare(path, clicks);
            EXPECT_EQ(c.otherVolume + c.otherProgram, 0) << "seed " << seed << (clicks ? " with clicks" : "") << ": "
                                                         << made.description << ", " << c.firstDifference;
        }
    }
}

TEST_F(PlayedFileSound, RealFilesOfOtherPrograms)
{
    const auto files = test::RealMidiFiles();
    if (files.empty()) GTEST_SKIP() << test::NoRealMidiFilesReason();
    for (const bool clicks : {false, true}) {
        Comparison total;
        int filesWithDifferences = 0;
        for (const auto& path : files) {
            const Comparison c = Compare(path, clicks);
            Report(path.filename().string(), c);
            total.notes += c.notes;
            total.unmatched += c.unmatched;
            total.otherProgram += c.otherProgram;
            total.otherVolume += c.otherVolume;
            filesWithDifferences += c.otherProgram + c.otherVolume > 0 ? 1 : 0;
            EXPECT_EQ(c.otherVolume + c.otherProgram, 0)
                << path << (clicks ? " with clicks" : "") << ": " << c.firstDifference;
        }
        std::cout << files.size() << " files" << (clicks ? " with clicks" : "") << ", " << total.notes << " notes, "
                  << total.unmatched << " not played at their place, " << total.otherVolume << " at another volume, "
                  << total.otherProgram << " on another program, in " << filesWithDifferences << " files\n";
    }
}

} // namespace
} // namespace qs
