// A MIDI file read and written again sounds every note on the key it was
// played on: the import spells each note against what its bar carries, read
// as a player and the writer read it, and only a note-on that sounds spells
// anything. Hand-written files show each way a key was lost; files made up as
// other programs write them hold the principle.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "io/smfbytes.h"
#include "qscore/context/config.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "testsupport/filebytes.h"
#include "testsupport/playedmidifile.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

using Sounding = std::multiset<std::pair<std::int64_t, int>>;

// Time, then the event's bytes.
struct SpeltEvent {
    unsigned time;
    std::string bytes;
};

std::string Events(const std::vector<SpeltEvent>& events)
{
    std::string bytes;
    unsigned last = 0;
    for (const auto& event : events) {
        bytes += test::Delta(event.time - last) + event.bytes;
        last = event.time;
    }
    return bytes + test::Bytes("\x00\xFF\x2F\x00");
}

class MidiSpellingTest : public ::testing::Test {
protected:
    // The crotchet the import scales a file's ticks to.
    MidiSpellingTest() { crotchet = env.config->GetInt("Limits.CrotchetDuration", 240); }

    // The note-ons that sound once the file is read with the import's
    // defaults and written again by the MIDI writer; empty when it fails.
    Sounding ReadAndWrite(const std::string& bytes)
    {
        test::WriteFileBytes(folder / "theirs.mid", bytes);
        MidiFileReader reader(&env.context, "Quillstave Vododava");
        auto result = reader.LoadFile(
            folder / "theirs.mid",
            [this] { return MakeSong(&env.notifier, UndoManagerOf(env.context), *env.config, crotchet); }, 0, 0, false,
            nullptr);
        EXPECT_TRUE(result.ok) << reader.GetFailure();
        if (!result.ok) return {};
        CurrentSongOf(env.context).TakeSong(result.song, result.definitions);
        MidiFileWriter writer(&env.context, "Quillstave Vododava");
        EXPECT_TRUE(writer.SaveFile(result.song.get(), folder / "ours.mid", 0, 77, true, nullptr));
        return test::SoundingNoteOns(folder / "ours.mid", crotchet);
    }

    // A file of one track in the key, 4/4, with the events given.
    static std::string OneTrack(int division, const std::string& key, const std::vector<SpeltEvent>& events)
    {
        std::vector<SpeltEvent> all{{0, test::Bytes("\xFF\x59\x02") + key}};
        all.insert(all.end(), events.begin(), events.end());
        return test::SmfHeader(1, 1, division) + test::SmfTrack(Events(all));
    }

    test::TestContext env;
    test::TempFolder folder;
    int crotchet{240};
};

TEST_F(MidiSpellingTest, EachKeyComesBackAsPlayed)
{
    const std::string fMajor = test::Bytes("\xFF\x00");
    const std::string cMajor = test::Bytes("\x00\x00");
    const struct {
        const char* what;
        int division;
        std::string key;
        std::vector<SpeltEvent> events;
        Sounding keys;
    } cases[] = {
        // E flat let go on the next bar line by a note-on of velocity 0, then
        // struck again in that bar: it was written and played as E.
        {"a note-off as a note-on of velocity 0 spells nothing",
         480,
         fMajor,
         {{960, test::Bytes("\x90\x3F\x40")},
          {1920, test::Bytes("\x90\x3F\x00")},
          {2400, test::Bytes("\x90\x3F\x40")},
          {2880, test::Bytes("\x80\x3F\x00")}},
         {{480, 63}, {1200, 63}}},
        {"nor does one in running status, struck again at once",
         480,
         cMajor,
         {{960, test::Bytes("\x90\x46\x40")},
          {1920, test::Bytes("\x46\x00")},
          {1920, test::Bytes("\x46\x40")},
          {2400, test::Bytes("\x46\x00")}},
         {{480, 70}, {960, 70}}},
        {"a note-off with nothing sounding spells nothing",
         256,
         cMajor,
         {{0, test::Bytes("\x90\x3D\x00")}, {128, test::Bytes("\x90\x3D\x50")}, {256, test::Bytes("\x80\x3D\x00")}},
         {{120, 61}}},
        // The later channel let go first: its note was kept first, without its sharp.
        {"a unison on two channels of one track keeps its sharp on both",
         256,
         cMajor,
         {{0, test::Bytes("\x90\x3D\x7E")},
          {0, test::Bytes("\x91\x3D\x51")},
          {128, test::Bytes("\x91\x3D\x00")},
          {256, test::Bytes("\x80\x3D\x00")}},
         {{0, 61}, {0, 61}}},
        // A hand clap became a snare. Each key sounds once: struck again at
        // its own tick, a key sounds from the later strike.
        {"keys struck twice at one tick keep their keys",
         480,
         cMajor,
         {{0, test::Bytes("\x99\x27\x30")},
          {0, test::Bytes("\x99\x27\x30")},
          {0, test::Bytes("\x99\x26\x41")},
          {0, test::Bytes("\x99\x26\x32")},
          {240, test::Bytes("\x89\x27\x00")},
          {240, test::Bytes("\x89\x27\x00")},
          {240, test::Bytes("\x89\x26\x00")},
          {240, test::Bytes("\x89\x26\x00")}},
         {{0, 38}, {0, 39}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadAndWrite(OneTrack(c.division, c.key, c.events)), c.keys) << c.what;
    }
}

// Files as other programs write them: every note-on that sounds in the file
// sounds at its tick on its key once the file is read and written again.
TEST_F(MidiSpellingTest, EveryNoteOfAFileAsOthersWriteItComesBackOnItsKey)
{
    constexpr unsigned kFiles = 300;
    std::size_t notes = 0;
    std::size_t broken = 0;
    for (unsigned seed = 1; seed <= kFiles && broken < 5; ++seed) {
        const auto file = test::MakePlayedMidiFile(seed);
        // A key struck twice at one tick sounds once, from the later strike.
        const auto once = [](const Sounding& keys) {
            const std::set<std::pair<std::int64_t, int>> distinct(keys.begin(), keys.end());
            return Sounding(distinct.begin(), distinct.end());
        };
        const Sounding played = once(test::AtTicks(file.noteOns, file.division, crotchet));
        const Sounding written = once(ReadAndWrite(file.bytes));
        notes += played.size();
        if (written != played) {
            ++broken;
            ADD_FAILURE() << "seed " << seed << ": " << played.size() << " note-ons played, " << written.size()
                          << " written, not all on their keys";
        }
    }
    std::cout << "[ spelling ] " << kFiles << " files, " << notes << " notes\n";
}

} // namespace
} // namespace qs
